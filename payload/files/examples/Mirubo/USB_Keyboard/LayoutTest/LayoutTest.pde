/*
 * LayoutTest
 *
 * Types every printable character, to check the Keyboard Layout menu's
 * choice against the computer's layout.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
  delay(4000);
  for (char c = 32; c < 127; c++)
    Keyboard.print(c);
  Keyboard.println();
}

void loop() {
}
