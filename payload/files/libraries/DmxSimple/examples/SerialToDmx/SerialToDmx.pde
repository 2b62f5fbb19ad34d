/*
 * SerialToDmx
 *
 * An example of the DmxSimple library, which sends DMX-512 lighting data
 * from any pin.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <DmxSimple.h>

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 250) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("SerialToDmx");
  }
}
