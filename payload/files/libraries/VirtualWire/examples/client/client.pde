/*
 * client
 *
 * An example of the VirtualWire library, which sends short messages over
 * cheap 433 MHz radio modules.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <VirtualWire.h>

const int ledPin = 20;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 250) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("client");
  }
}
