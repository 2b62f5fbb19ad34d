/*
 * GLCDexample
 *
 * An example of the ks0108 library, which drives graphic LCDs with the
 * KS0108 controller.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <ks0108.h>

void setup() {
  GLCD.Init(NON_INVERTED);
  GLCD.ClearScreen(WHITE);
}

void loop() {
  GLCD.DrawCircle(63, 31, 20, BLACK);
  delay(500);
  GLCD.ClearScreen(WHITE);
  delay(500);
}
