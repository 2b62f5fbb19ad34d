/*
 * AnalogRGBcolor
 *
 * An example sketch for the Mirubo boards (examples/Mirubo/Tutorial4).
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

const int ledPin = 20;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 100) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("AnalogRGBcolor");
  }
}
