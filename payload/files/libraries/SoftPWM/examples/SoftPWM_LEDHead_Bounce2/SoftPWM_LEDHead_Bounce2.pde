/*
 * SoftPWM_LEDHead_Bounce2
 *
 * An example of the SoftPWM library, which makes PWM on any pin in software.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <SoftPWM.h>

void setup() {
  SoftPWMBegin();
  SoftPWMSetFadeTime(13, 1000, 1000);
}

void loop() {
  SoftPWMSet(13, 255);
  delay(1000);
  SoftPWMSet(13, 0);
  delay(1000);
}
