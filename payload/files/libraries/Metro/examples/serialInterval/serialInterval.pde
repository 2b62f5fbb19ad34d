/*
 * serialInterval
 *
 * An example of the Metro library, which runs periodic actions without
 * delay().
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <Metro.h>

Metro blink(250);

void setup() {
  pinMode(11, OUTPUT);
}

void loop() {
  if (blink.check() == 1) {
    digitalWrite(11, !digitalRead(11));
  }
}
