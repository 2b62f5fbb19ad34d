/*
 * test_with_gps_device
 *
 * An example of the TinyGPS library, which parses NMEA sentences from a GPS
 * receiver.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <TinyGPS.h>

TinyGPS gps;

void setup() {
  Serial.begin(115200);
  Serial1.begin(4800);
}

void loop() {
  while (Serial1.available()) {
    if (gps.encode(Serial1.read())) {
      long lat, lon;
      unsigned long age;
      gps.get_position(&lat, &lon, &age);
      Serial.print(lat);
      Serial.print(", ");
      Serial.println(lon);
    }
  }
}
