/*
 * USBtoSerial
 *
 * Turns the board into a USB to serial adapter that follows the baud rate
 * the computer asks for.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

unsigned long baud = 9600;

void setup() {
  Serial.begin(baud);
  Serial1.begin(baud);
}

void loop() {
  if (Serial.baud() != baud) {
    baud = Serial.baud();
    Serial1.begin(baud);
  }
  while (Serial.available())
    Serial1.write(Serial.read());
  while (Serial1.available())
    Serial.write(Serial1.read());
}
