/*
 * TriangleMove
 *
 * Moves the mouse pointer in a triangle, forever.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
}

void loop() {
  for (int i = 0; i < 40; i++) {
    Mouse.move(2, -1);
    delay(25);
  }
  for (int i = 0; i < 40; i++) {
    Mouse.move(2, 2);
    delay(25);
  }
  for (int i = 0; i < 40; i++) {
    Mouse.move(-4, 0);
    delay(25);
  }
}
