/*
 * PushbuttonRGBcolor
 *
 * Steps an RGB LED through its colours with each press of a button.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int buttonPin = 7;
const int redPin = 12, greenPin = 15, bluePin = 14;
int colour = 0;

void setup() {
  pinMode(buttonPin, INPUT_PULLUP);
}

void loop() {
  if (digitalRead(buttonPin) == LOW) {
    colour = (colour + 1) % 8;
    analogWrite(redPin, (colour & 1) ? 255 : 0);
    analogWrite(greenPin, (colour & 2) ? 255 : 0);
    analogWrite(bluePin, (colour & 4) ? 255 : 0);
    delay(250);
  }
}
