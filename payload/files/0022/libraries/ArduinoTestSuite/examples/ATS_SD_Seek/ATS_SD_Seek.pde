/*
 * ATS_SD_Seek
 *
 * An example of the ArduinoTestSuite library, which runs self-tests of the
 * Arduino core on the board.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <ArduinoTestSuite.h>

const int ledPin = 6;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 250) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("ATS_SD_Seek");
  }
}
