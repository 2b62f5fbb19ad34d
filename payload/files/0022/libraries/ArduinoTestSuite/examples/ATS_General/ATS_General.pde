/*
 * ATS_General
 *
 * An example of the ArduinoTestSuite library, which runs self-tests of the
 * Arduino core on the board.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <ArduinoTestSuite.h>

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 100) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("ATS_General");
  }
}
