/*
 * Simple_Test
 *
 * An example of the PS2Keyboard library, which reads a PS/2 keyboard.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <PS2Keyboard.h>

PS2Keyboard keyboard;

void setup() {
  keyboard.begin(8, 5);
  Serial.begin(9600);
}

void loop() {
  if (keyboard.available()) {
    char c = keyboard.read();
    Serial.print(c);
  }
}
