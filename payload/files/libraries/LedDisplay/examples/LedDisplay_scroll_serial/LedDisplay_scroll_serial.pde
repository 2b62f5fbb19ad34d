/*
 * LedDisplay_scroll_serial
 *
 * An example of the LedDisplay library, which drives HCMS-29xx dot matrix
 * LED displays.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <LedDisplay.h>

LedDisplay display(0, 1, 2, 3, 4, 8);

void setup() {
  display.begin();
  display.setBrightness(15);
}

void loop() {
  display.home();
  display.print(millis() / 100);
  delay(100);
}
