/*
 * TwoNSSTest
 *
 * An example of the NewSoftSerial library, which adds serial ports on any
 * pair of pins in software.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <NewSoftSerial.h>

const int ledPin = 20;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("TwoNSSTest");
  }
}
