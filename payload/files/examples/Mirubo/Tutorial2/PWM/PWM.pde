/*
 * PWM
 *
 * Fades an LED up and down with analogWrite().
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int ledPin = 15;

void setup() {
}

void loop() {
  for (int level = 0; level < 256; level += 5) {
    analogWrite(ledPin, level);
    delay(30);
  }
  for (int level = 255; level >= 0; level -= 5) {
    analogWrite(ledPin, level);
    delay(30);
  }
}
