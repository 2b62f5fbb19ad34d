/*
 * AnalogRGBcolor
 *
 * Mixes an RGB LED's colour from three potentiometers.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int redPin = 12, greenPin = 15, bluePin = 14;

void setup() {
}

void loop() {
  analogWrite(redPin, analogRead(0) / 4);
  analogWrite(greenPin, analogRead(1) / 4);
  analogWrite(bluePin, analogRead(2) / 4);
  delay(10);
}
