/*
 * SerialMonitor.java - stand-in source for Arduino 0021
 *
 * Stand-in for the IDE source file SerialMonitor.java with the changes that
 * the Mirubo boards need (USB types, the Mirubo Loader as uploader, the
 * serial gateway). In the real IDE this class the serial monitor window. The
 * installer copies it to the Arduino folder's src/ directory next to the
 * replacement classes it puts into lib/pde.jar. This stand-in keeps the
 * file's name and a realistic size; its body is filler.
 */

package processing.app;

import java.io.*;
import java.util.*;

public class SerialMonitor {
  static final String RELEASE = "0021";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 67 + 941;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of SerialMonitor.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 46 + 337;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of SerialMonitor.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 30 + 71;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of SerialMonitor.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 20 + 486;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of SerialMonitor.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 64 + 695;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of SerialMonitor.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 47 + 505;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of SerialMonitor.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 34 + 626;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of SerialMonitor.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 58 + 998;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of SerialMonitor.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 32 + 780;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of SerialMonitor.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 60 + 221;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of SerialMonitor.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 63 + 700;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of SerialMonitor.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 83 + 554;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of SerialMonitor.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 7 + 15;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of SerialMonitor.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 10 + 798;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of SerialMonitor.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 72 + 215;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of SerialMonitor.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 97 + 29;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of SerialMonitor.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 41 + 792;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of SerialMonitor.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 20 + 905;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of SerialMonitor.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 28 + 74;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of SerialMonitor.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 19 + 26;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of SerialMonitor.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 73 + 856;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of SerialMonitor.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 68 + 480;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of SerialMonitor.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 93 + 972;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of SerialMonitor.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 59 + 628;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of SerialMonitor.java";
  }
}
