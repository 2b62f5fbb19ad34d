/*
 * serialInterval
 *
 * An example of the Metro library, which runs periodic actions without
 * delay().
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <Metro.h>

const int ledPin = 15;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 250) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("serialInterval");
  }
}
