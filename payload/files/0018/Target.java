/*
 * Target.java - stand-in source for Arduino 0018
 *
 * Stand-in for the IDE source file Target.java with the changes that the
 * Mirubo boards need (USB types, the Mirubo Loader as uploader, the serial
 * gateway). In the real IDE this class a hardware platform with its boards
 * and programmers. The installer copies it to the Arduino folder's src/
 * directory next to the replacement classes it puts into lib/pde.jar. This
 * stand-in keeps the file's name and a realistic size; its body is filler.
 */

package processing.app.debug;

import java.io.*;
import java.util.*;

public class Target {
  static final String RELEASE = "0018";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 66 + 833;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of Target.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 86 + 675;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of Target.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 83 + 726;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of Target.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 70 + 41;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of Target.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 88 + 699;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of Target.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 88 + 375;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of Target.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 88 + 968;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of Target.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 68 + 464;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of Target.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 81 + 721;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of Target.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 27 + 652;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of Target.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 62 + 856;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of Target.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 95 + 34;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of Target.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 59 + 443;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of Target.java";
  }
}
