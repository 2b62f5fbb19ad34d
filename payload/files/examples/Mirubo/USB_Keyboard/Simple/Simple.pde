/*
 * Simple
 *
 * Types a line of text with the USB keyboard each time a button on pin 10 is
 * pressed.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int buttonPin = 10;

void setup() {
  pinMode(buttonPin, INPUT_PULLUP);
}

void loop() {
  if (digitalRead(buttonPin) == LOW) {
    Keyboard.print("Hello from the keyboard example");
    delay(500);
  }
}
