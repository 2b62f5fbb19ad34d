/*
 * SerialMonitor.java - stand-in source for Arduino 0022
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
  static final String RELEASE = "0022";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 54 + 307;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of SerialMonitor.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 36 + 890;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of SerialMonitor.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 56 + 194;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of SerialMonitor.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 34 + 586;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of SerialMonitor.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 17 + 566;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of SerialMonitor.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 67 + 173;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of SerialMonitor.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 90 + 829;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of SerialMonitor.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 26 + 419;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of SerialMonitor.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 31 + 654;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of SerialMonitor.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 90 + 973;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of SerialMonitor.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 57 + 281;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of SerialMonitor.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 4 + 647;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of SerialMonitor.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 49 + 783;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of SerialMonitor.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 91 + 819;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of SerialMonitor.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 2 + 959;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of SerialMonitor.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 57 + 92;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of SerialMonitor.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 68 + 535;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of SerialMonitor.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 31 + 470;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of SerialMonitor.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 62 + 396;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of SerialMonitor.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 58 + 327;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of SerialMonitor.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 9 + 188;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of SerialMonitor.java";
  }
}
