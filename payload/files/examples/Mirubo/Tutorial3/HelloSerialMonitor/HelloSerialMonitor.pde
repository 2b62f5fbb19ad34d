/*
 * HelloSerialMonitor
 *
 * Prints a counter to the serial monitor.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

int count = 0;

void setup() {
  Serial.begin(9600);
}

void loop() {
  Serial.print("Hello, count = ");
  Serial.println(count++);
  delay(1000);
}
