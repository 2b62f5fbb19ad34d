/*
 * st7565lcd
 *
 * An example of the ST7565 library, which drives graphic LCDs with the
 * ST7565 controller.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <ST7565.h>

ST7565 glcd(9, 8, 7, 6, 5);

void setup() {
  glcd.begin(0x18);
  glcd.clear();
}

void loop() {
  glcd.drawcircle(64, 32, 20, BLACK);
  glcd.display();
  delay(500);
}
