/*
 * IRsendDemo
 *
 * An example of the IRremote library, which sends and receives infrared
 * remote control codes.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <IRremote.h>

IRrecv irrecv(11);

void setup() {
  Serial.begin(9600);
  irrecv.enableIRIn();
}

void loop() {
  decode_results results;
  if (irrecv.decode(&results)) {
    Serial.println(results.value, HEX);
    irrecv.resume();
  }
}
