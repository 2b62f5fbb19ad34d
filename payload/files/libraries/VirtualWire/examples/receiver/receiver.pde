/*
 * receiver
 *
 * An example of the VirtualWire library, which sends short messages over
 * cheap 433 MHz radio modules.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <VirtualWire.h>

void setup() {
  vw_set_tx_pin(12);
  vw_setup(2000);
}

void loop() {
  const char *msg = "hello";
  vw_send((uint8_t *)msg, strlen(msg));
  vw_wait_tx();
  delay(200);
}
