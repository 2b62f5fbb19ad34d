/*
 * Blink
 *
 * Turns the board's LED on for one second, then off for one second, again
 * and again.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int ledPin = 11;

void setup() {
  pinMode(ledPin, OUTPUT);
}

void loop() {
  digitalWrite(ledPin, HIGH);
  delay(1000);
  digitalWrite(ledPin, LOW);
  delay(1000);
}
