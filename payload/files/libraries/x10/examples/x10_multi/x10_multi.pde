/*
 * x10_multi
 *
 * An example of the x10 library, which sends X10 power line commands through
 * a PL513 or TW523 interface.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <x10.h>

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
    Serial.println("x10_multi");
  }
}
