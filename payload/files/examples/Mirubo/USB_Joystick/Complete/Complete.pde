/*
 * Complete
 *
 * An example sketch for the Mirubo boards (examples/Mirubo/USB_Joystick).
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 500) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("Complete");
  }
}
