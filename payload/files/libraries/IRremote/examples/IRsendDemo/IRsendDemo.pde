/*
 * IRsendDemo
 *
 * An example of the IRremote library, which sends and receives infrared
 * remote control codes.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <IRremote.h>

const int ledPin = 6;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("IRsendDemo");
  }
}
