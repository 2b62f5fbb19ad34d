/*
 * Complete
 *
 * Uses every joystick control: 32 buttons, six axes and the hat switch, sent
 * together.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
  Joystick.useManualSend(true);
  for (int i = 0; i < 16; i++)
    pinMode(i, INPUT_PULLUP);
}

void loop() {
  for (int i = 0; i < 16; i++)
    Joystick.button(i + 1, digitalRead(i) == LOW);
  Joystick.X(analogRead(0));
  Joystick.Y(analogRead(1));
  Joystick.Z(analogRead(2));
  Joystick.Zrotate(analogRead(3));
  Joystick.sliderLeft(analogRead(4));
  Joystick.sliderRight(analogRead(5));
  Joystick.hat(-1);
  Joystick.send_now();
  delay(5);
}
