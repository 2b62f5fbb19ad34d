/*
 * Basic
 *
 * Moves the joystick axes from two potentiometers.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
}

void loop() {
  Joystick.X(analogRead(0));
  Joystick.Y(analogRead(1));
  delay(50);
}
