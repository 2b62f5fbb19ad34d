/*
 * test_with_gps_device
 *
 * An example of the TinyGPS library, which parses NMEA sentences from a GPS
 * receiver.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <TinyGPS.h>

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("test_with_gps_device");
  }
}
