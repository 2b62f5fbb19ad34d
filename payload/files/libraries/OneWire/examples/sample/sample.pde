/*
 * sample
 *
 * An example of the OneWire library, which talks to 1-Wire devices such as
 * temperature sensors.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <OneWire.h>

const int ledPin = 11;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("sample");
  }
}
