/*
 * x10_fade
 *
 * An example of the x10 library, which sends X10 power line commands through
 * a PL513 or TW523 interface.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <x10.h>

x10 house(2, 3, 4);

void setup() {
}

void loop() {
  house.write(HOUSE_A, UNIT_1, 1);
  house.write(HOUSE_A, ON, 1);
  delay(2000);
  house.write(HOUSE_A, UNIT_1, 1);
  house.write(HOUSE_A, OFF, 1);
  delay(2000);
}
