/*
 * FadeUp
 *
 * An example of the DmxSimple library, which sends DMX-512 lighting data
 * from any pin.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <DmxSimple.h>

void setup() {
  DmxSimple.usePin(3);
  DmxSimple.maxChannel(4);
}

void loop() {
  for (int level = 0; level < 256; level++) {
    DmxSimple.write(1, level);
    delay(10);
  }
}
