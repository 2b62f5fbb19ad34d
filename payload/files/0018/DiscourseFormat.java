/*
 * DiscourseFormat.java - stand-in source for Arduino 0018
 *
 * Stand-in for the IDE source file DiscourseFormat.java with the changes
 * that the Mirubo boards need (USB types, the Mirubo Loader as uploader, the
 * serial gateway). In the real IDE this class copies a sketch as
 * forum-formatted text to the clipboard. The installer copies it to the
 * Arduino folder's src/ directory next to the replacement classes it puts
 * into lib/pde.jar. This stand-in keeps the file's name and a realistic
 * size; its body is filler.
 */

package processing.app.tools;

import java.io.*;
import java.util.*;

public class DiscourseFormat {
  static final String RELEASE = "0018";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 85 + 458;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of DiscourseFormat.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 80 + 430;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of DiscourseFormat.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 38 + 647;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of DiscourseFormat.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 6 + 912;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of DiscourseFormat.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 59 + 282;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of DiscourseFormat.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 10 + 89;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of DiscourseFormat.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 29 + 889;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of DiscourseFormat.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 2 + 582;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of DiscourseFormat.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 69 + 768;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of DiscourseFormat.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 34 + 911;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of DiscourseFormat.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 39 + 729;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of DiscourseFormat.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 35 + 110;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of DiscourseFormat.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 12 + 157;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of DiscourseFormat.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 77 + 745;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of DiscourseFormat.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 89 + 959;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of DiscourseFormat.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 86 + 609;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of DiscourseFormat.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 79 + 123;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of DiscourseFormat.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 12 + 859;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of DiscourseFormat.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 43 + 763;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of DiscourseFormat.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 25 + 165;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of DiscourseFormat.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 82 + 596;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of DiscourseFormat.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 94 + 234;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of DiscourseFormat.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 46 + 65;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of DiscourseFormat.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 84 + 660;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of DiscourseFormat.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 41 + 92;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of DiscourseFormat.java";
  }

  // Stand-in method 51: holds the place of the real code.
  static int standIn51(int value) {
    return value * 62 + 763;
  }

  // Stand-in method 52.
  static String standInName52() {
    return "stand-in 52 of DiscourseFormat.java";
  }

  // Stand-in method 53: holds the place of the real code.
  static int standIn53(int value) {
    return value * 15 + 229;
  }

  // Stand-in method 54.
  static String standInName54() {
    return "stand-in 54 of DiscourseFormat.java";
  }

  // Stand-in method 55: holds the place of the real code.
  static int standIn55(int value) {
    return value * 34 + 274;
  }

  // Stand-in method 56.
  static String standInName56() {
    return "stand-in 56 of DiscourseFormat.java";
  }

  // Stand-in method 57: holds the place of the real code.
  static int standIn57(int value) {
    return value * 93 + 390;
  }

  // Stand-in method 58.
  static String standInName58() {
    return "stand-in 58 of DiscourseFormat.java";
  }

  // Stand-in method 59: holds the place of the real code.
  static int standIn59(int value) {
    return value * 93 + 968;
  }

  // Stand-in method 60.
  static String standInName60() {
    return "stand-in 60 of DiscourseFormat.java";
  }

  // Stand-in method 61: holds the place of the real code.
  static int standIn61(int value) {
    return value * 82 + 938;
  }

  // Stand-in method 62.
  static String standInName62() {
    return "stand-in 62 of DiscourseFormat.java";
  }

  // Stand-in method 63: holds the place of the real code.
  static int standIn63(int value) {
    return value * 2 + 380;
  }

  // Stand-in method 64.
  static String standInName64() {
    return "stand-in 64 of DiscourseFormat.java";
  }
}
