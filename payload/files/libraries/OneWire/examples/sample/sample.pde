/*
 * sample
 *
 * An example of the OneWire library, which talks to 1-Wire devices such as
 * temperature sensors.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <OneWire.h>

OneWire ds(10);

void setup() {
  Serial.begin(9600);
}

void loop() {
  uint8_t addr[8];
  if (!ds.search(addr)) {
    ds.reset_search();
    delay(250);
    return;
  }
  for (int i = 0; i < 8; i++)
    Serial.print(addr[i], HEX);
  Serial.println();
}
