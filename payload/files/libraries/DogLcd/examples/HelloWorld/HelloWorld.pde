/*
 * HelloWorld
 *
 * An example of the DogLcd library, which drives the DOG series of character
 * LCDs over SPI.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <DogLcd.h>

DogLcd lcd(2, 3, 4, 5);

void setup() {
  lcd.begin(DOG_LCD_M163, 0x28);
  lcd.print("Hello, Mirubo!");
}

void loop() {
  lcd.setCursor(0, 1);
  lcd.print(millis() / 1000);
  delay(200);
}
