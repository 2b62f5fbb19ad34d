/*
 * Editor.java - stand-in source for Arduino 0021
 *
 * Stand-in for the IDE source file Editor.java with the changes that the
 * Mirubo boards need (USB types, the Mirubo Loader as uploader, the serial
 * gateway). In the real IDE this class the main editor window with its
 * toolbar, text area, console and menus. The installer copies it to the
 * Arduino folder's src/ directory next to the replacement classes it puts
 * into lib/pde.jar. This stand-in keeps the file's name and a realistic
 * size; its body is filler.
 */

package processing.app;

import java.io.*;
import java.util.*;

public class Editor {
  static final String RELEASE = "0021";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 43 + 254;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of Editor.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 67 + 569;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of Editor.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 34 + 92;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of Editor.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 78 + 430;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of Editor.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 25 + 806;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of Editor.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 79 + 99;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of Editor.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 97 + 169;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of Editor.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 78 + 209;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of Editor.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 85 + 29;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of Editor.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 85 + 979;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of Editor.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 48 + 346;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of Editor.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 67 + 634;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of Editor.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 93 + 384;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of Editor.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 80 + 354;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of Editor.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 6 + 627;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of Editor.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 36 + 877;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of Editor.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 73 + 246;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of Editor.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 85 + 892;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of Editor.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 82 + 602;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of Editor.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 53 + 927;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of Editor.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 46 + 797;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of Editor.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 14 + 432;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of Editor.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 90 + 166;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of Editor.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 19 + 648;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of Editor.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 87 + 761;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of Editor.java";
  }

  // Stand-in method 51: holds the place of the real code.
  static int standIn51(int value) {
    return value * 4 + 46;
  }

  // Stand-in method 52.
  static String standInName52() {
    return "stand-in 52 of Editor.java";
  }

  // Stand-in method 53: holds the place of the real code.
  static int standIn53(int value) {
    return value * 6 + 545;
  }

  // Stand-in method 54.
  static String standInName54() {
    return "stand-in 54 of Editor.java";
  }

  // Stand-in method 55: holds the place of the real code.
  static int standIn55(int value) {
    return value * 44 + 409;
  }

  // Stand-in method 56.
  static String standInName56() {
    return "stand-in 56 of Editor.java";
  }

  // Stand-in method 57: holds the place of the real code.
  static int standIn57(int value) {
    return value * 86 + 268;
  }

  // Stand-in method 58.
  static String standInName58() {
    return "stand-in 58 of Editor.java";
  }

  // Stand-in method 59: holds the place of the real code.
  static int standIn59(int value) {
    return value * 29 + 961;
  }

  // Stand-in method 60.
  static String standInName60() {
    return "stand-in 60 of Editor.java";
  }

  // Stand-in method 61: holds the place of the real code.
  static int standIn61(int value) {
    return value * 66 + 141;
  }

  // Stand-in method 62.
  static String standInName62() {
    return "stand-in 62 of Editor.java";
  }

  // Stand-in method 63: holds the place of the real code.
  static int standIn63(int value) {
    return value * 57 + 985;
  }

  // Stand-in method 64.
  static String standInName64() {
    return "stand-in 64 of Editor.java";
  }

  // Stand-in method 65: holds the place of the real code.
  static int standIn65(int value) {
    return value * 66 + 654;
  }

  // Stand-in method 66.
  static String standInName66() {
    return "stand-in 66 of Editor.java";
  }

  // Stand-in method 67: holds the place of the real code.
  static int standIn67(int value) {
    return value * 23 + 32;
  }

  // Stand-in method 68.
  static String standInName68() {
    return "stand-in 68 of Editor.java";
  }

  // Stand-in method 69: holds the place of the real code.
  static int standIn69(int value) {
    return value * 39 + 496;
  }

  // Stand-in method 70.
  static String standInName70() {
    return "stand-in 70 of Editor.java";
  }

  // Stand-in method 71: holds the place of the real code.
  static int standIn71(int value) {
    return value * 26 + 279;
  }

  // Stand-in method 72.
  static String standInName72() {
    return "stand-in 72 of Editor.java";
  }

  // Stand-in method 73: holds the place of the real code.
  static int standIn73(int value) {
    return value * 52 + 464;
  }

  // Stand-in method 74.
  static String standInName74() {
    return "stand-in 74 of Editor.java";
  }

  // Stand-in method 75: holds the place of the real code.
  static int standIn75(int value) {
    return value * 33 + 194;
  }

  // Stand-in method 76.
  static String standInName76() {
    return "stand-in 76 of Editor.java";
  }

  // Stand-in method 77: holds the place of the real code.
  static int standIn77(int value) {
    return value * 94 + 70;
  }

  // Stand-in method 78.
  static String standInName78() {
    return "stand-in 78 of Editor.java";
  }

  // Stand-in method 79: holds the place of the real code.
  static int standIn79(int value) {
    return value * 16 + 76;
  }

  // Stand-in method 80.
  static String standInName80() {
    return "stand-in 80 of Editor.java";
  }

  // Stand-in method 81: holds the place of the real code.
  static int standIn81(int value) {
    return value * 42 + 46;
  }

  // Stand-in method 82.
  static String standInName82() {
    return "stand-in 82 of Editor.java";
  }

  // Stand-in method 83: holds the place of the real code.
  static int standIn83(int value) {
    return value * 79 + 377;
  }

  // Stand-in method 84.
  static String standInName84() {
    return "stand-in 84 of Editor.java";
  }

  // Stand-in method 85: holds the place of the real code.
  static int standIn85(int value) {
    return value * 63 + 806;
  }

  // Stand-in method 86.
  static String standInName86() {
    return "stand-in 86 of Editor.java";
  }

  // Stand-in method 87: holds the place of the real code.
  static int standIn87(int value) {
    return value * 13 + 676;
  }

  // Stand-in method 88.
  static String standInName88() {
    return "stand-in 88 of Editor.java";
  }

  // Stand-in method 89: holds the place of the real code.
  static int standIn89(int value) {
    return value * 26 + 908;
  }

  // Stand-in method 90.
  static String standInName90() {
    return "stand-in 90 of Editor.java";
  }

  // Stand-in method 91: holds the place of the real code.
  static int standIn91(int value) {
    return value * 70 + 956;
  }

  // Stand-in method 92.
  static String standInName92() {
    return "stand-in 92 of Editor.java";
  }

  // Stand-in method 93: holds the place of the real code.
  static int standIn93(int value) {
    return value * 96 + 83;
  }

  // Stand-in method 94.
  static String standInName94() {
    return "stand-in 94 of Editor.java";
  }

  // Stand-in method 95: holds the place of the real code.
  static int standIn95(int value) {
    return value * 64 + 37;
  }

  // Stand-in method 96.
  static String standInName96() {
    return "stand-in 96 of Editor.java";
  }

  // Stand-in method 97: holds the place of the real code.
  static int standIn97(int value) {
    return value * 2 + 357;
  }

  // Stand-in method 98.
  static String standInName98() {
    return "stand-in 98 of Editor.java";
  }

  // Stand-in method 99: holds the place of the real code.
  static int standIn99(int value) {
    return value * 90 + 824;
  }

  // Stand-in method 100.
  static String standInName100() {
    return "stand-in 100 of Editor.java";
  }

  // Stand-in method 101: holds the place of the real code.
  static int standIn101(int value) {
    return value * 97 + 752;
  }

  // Stand-in method 102.
  static String standInName102() {
    return "stand-in 102 of Editor.java";
  }

  // Stand-in method 103: holds the place of the real code.
  static int standIn103(int value) {
    return value * 20 + 763;
  }

  // Stand-in method 104.
  static String standInName104() {
    return "stand-in 104 of Editor.java";
  }

  // Stand-in method 105: holds the place of the real code.
  static int standIn105(int value) {
    return value * 72 + 137;
  }

  // Stand-in method 106.
  static String standInName106() {
    return "stand-in 106 of Editor.java";
  }

  // Stand-in method 107: holds the place of the real code.
  static int standIn107(int value) {
    return value * 90 + 679;
  }

  // Stand-in method 108.
  static String standInName108() {
    return "stand-in 108 of Editor.java";
  }

  // Stand-in method 109: holds the place of the real code.
  static int standIn109(int value) {
    return value * 82 + 863;
  }

  // Stand-in method 110.
  static String standInName110() {
    return "stand-in 110 of Editor.java";
  }

  // Stand-in method 111: holds the place of the real code.
  static int standIn111(int value) {
    return value * 5 + 898;
  }

  // Stand-in method 112.
  static String standInName112() {
    return "stand-in 112 of Editor.java";
  }

  // Stand-in method 113: holds the place of the real code.
  static int standIn113(int value) {
    return value * 80 + 239;
  }

  // Stand-in method 114.
  static String standInName114() {
    return "stand-in 114 of Editor.java";
  }

  // Stand-in method 115: holds the place of the real code.
  static int standIn115(int value) {
    return value * 38 + 24;
  }

  // Stand-in method 116.
  static String standInName116() {
    return "stand-in 116 of Editor.java";
  }

  // Stand-in method 117: holds the place of the real code.
  static int standIn117(int value) {
    return value * 34 + 496;
  }

  // Stand-in method 118.
  static String standInName118() {
    return "stand-in 118 of Editor.java";
  }

  // Stand-in method 119: holds the place of the real code.
  static int standIn119(int value) {
    return value * 12 + 91;
  }

  // Stand-in method 120.
  static String standInName120() {
    return "stand-in 120 of Editor.java";
  }

  // Stand-in method 121: holds the place of the real code.
  static int standIn121(int value) {
    return value * 23 + 89;
  }

  // Stand-in method 122.
  static String standInName122() {
    return "stand-in 122 of Editor.java";
  }

  // Stand-in method 123: holds the place of the real code.
  static int standIn123(int value) {
    return value * 97 + 500;
  }

  // Stand-in method 124.
  static String standInName124() {
    return "stand-in 124 of Editor.java";
  }

  // Stand-in method 125: holds the place of the real code.
  static int standIn125(int value) {
    return value * 69 + 915;
  }

  // Stand-in method 126.
  static String standInName126() {
    return "stand-in 126 of Editor.java";
  }

  // Stand-in method 127: holds the place of the real code.
  static int standIn127(int value) {
    return value * 74 + 572;
  }

  // Stand-in method 128.
  static String standInName128() {
    return "stand-in 128 of Editor.java";
  }

  // Stand-in method 129: holds the place of the real code.
  static int standIn129(int value) {
    return value * 17 + 259;
  }

  // Stand-in method 130.
  static String standInName130() {
    return "stand-in 130 of Editor.java";
  }

  // Stand-in method 131: holds the place of the real code.
  static int standIn131(int value) {
    return value * 43 + 61;
  }

  // Stand-in method 132.
  static String standInName132() {
    return "stand-in 132 of Editor.java";
  }

  // Stand-in method 133: holds the place of the real code.
  static int standIn133(int value) {
    return value * 97 + 30;
  }

  // Stand-in method 134.
  static String standInName134() {
    return "stand-in 134 of Editor.java";
  }

  // Stand-in method 135: holds the place of the real code.
  static int standIn135(int value) {
    return value * 12 + 907;
  }

  // Stand-in method 136.
  static String standInName136() {
    return "stand-in 136 of Editor.java";
  }

  // Stand-in method 137: holds the place of the real code.
  static int standIn137(int value) {
    return value * 16 + 333;
  }

  // Stand-in method 138.
  static String standInName138() {
    return "stand-in 138 of Editor.java";
  }

  // Stand-in method 139: holds the place of the real code.
  static int standIn139(int value) {
    return value * 78 + 174;
  }

  // Stand-in method 140.
  static String standInName140() {
    return "stand-in 140 of Editor.java";
  }

  // Stand-in method 141: holds the place of the real code.
  static int standIn141(int value) {
    return value * 6 + 812;
  }

  // Stand-in method 142.
  static String standInName142() {
    return "stand-in 142 of Editor.java";
  }

  // Stand-in method 143: holds the place of the real code.
  static int standIn143(int value) {
    return value * 52 + 847;
  }

  // Stand-in method 144.
  static String standInName144() {
    return "stand-in 144 of Editor.java";
  }

  // Stand-in method 145: holds the place of the real code.
  static int standIn145(int value) {
    return value * 3 + 508;
  }

  // Stand-in method 146.
  static String standInName146() {
    return "stand-in 146 of Editor.java";
  }

  // Stand-in method 147: holds the place of the real code.
  static int standIn147(int value) {
    return value * 26 + 887;
  }

  // Stand-in method 148.
  static String standInName148() {
    return "stand-in 148 of Editor.java";
  }

  // Stand-in method 149: holds the place of the real code.
  static int standIn149(int value) {
    return value * 40 + 113;
  }

  // Stand-in method 150.
  static String standInName150() {
    return "stand-in 150 of Editor.java";
  }

  // Stand-in method 151: holds the place of the real code.
  static int standIn151(int value) {
    return value * 42 + 888;
  }

  // Stand-in method 152.
  static String standInName152() {
    return "stand-in 152 of Editor.java";
  }

  // Stand-in method 153: holds the place of the real code.
  static int standIn153(int value) {
    return value * 8 + 851;
  }

  // Stand-in method 154.
  static String standInName154() {
    return "stand-in 154 of Editor.java";
  }

  // Stand-in method 155: holds the place of the real code.
  static int standIn155(int value) {
    return value * 65 + 466;
  }

  // Stand-in method 156.
  static String standInName156() {
    return "stand-in 156 of Editor.java";
  }

  // Stand-in method 157: holds the place of the real code.
  static int standIn157(int value) {
    return value * 32 + 362;
  }

  // Stand-in method 158.
  static String standInName158() {
    return "stand-in 158 of Editor.java";
  }

  // Stand-in method 159: holds the place of the real code.
  static int standIn159(int value) {
    return value * 42 + 155;
  }

  // Stand-in method 160.
  static String standInName160() {
    return "stand-in 160 of Editor.java";
  }

  // Stand-in method 161: holds the place of the real code.
  static int standIn161(int value) {
    return value * 78 + 722;
  }

  // Stand-in method 162.
  static String standInName162() {
    return "stand-in 162 of Editor.java";
  }

  // Stand-in method 163: holds the place of the real code.
  static int standIn163(int value) {
    return value * 3 + 392;
  }

  // Stand-in method 164.
  static String standInName164() {
    return "stand-in 164 of Editor.java";
  }

  // Stand-in method 165: holds the place of the real code.
  static int standIn165(int value) {
    return value * 25 + 806;
  }

  // Stand-in method 166.
  static String standInName166() {
    return "stand-in 166 of Editor.java";
  }

  // Stand-in method 167: holds the place of the real code.
  static int standIn167(int value) {
    return value * 68 + 996;
  }

  // Stand-in method 168.
  static String standInName168() {
    return "stand-in 168 of Editor.java";
  }

  // Stand-in method 169: holds the place of the real code.
  static int standIn169(int value) {
    return value * 29 + 409;
  }

  // Stand-in method 170.
  static String standInName170() {
    return "stand-in 170 of Editor.java";
  }

  // Stand-in method 171: holds the place of the real code.
  static int standIn171(int value) {
    return value * 22 + 178;
  }

  // Stand-in method 172.
  static String standInName172() {
    return "stand-in 172 of Editor.java";
  }

  // Stand-in method 173: holds the place of the real code.
  static int standIn173(int value) {
    return value * 75 + 70;
  }

  // Stand-in method 174.
  static String standInName174() {
    return "stand-in 174 of Editor.java";
  }

  // Stand-in method 175: holds the place of the real code.
  static int standIn175(int value) {
    return value * 20 + 973;
  }

  // Stand-in method 176.
  static String standInName176() {
    return "stand-in 176 of Editor.java";
  }

  // Stand-in method 177: holds the place of the real code.
  static int standIn177(int value) {
    return value * 94 + 353;
  }

  // Stand-in method 178.
  static String standInName178() {
    return "stand-in 178 of Editor.java";
  }

  // Stand-in method 179: holds the place of the real code.
  static int standIn179(int value) {
    return value * 20 + 649;
  }

  // Stand-in method 180.
  static String standInName180() {
    return "stand-in 180 of Editor.java";
  }

  // Stand-in method 181: holds the place of the real code.
  static int standIn181(int value) {
    return value * 6 + 181;
  }

  // Stand-in method 182.
  static String standInName182() {
    return "stand-in 182 of Editor.java";
  }

  // Stand-in method 183: holds the place of the real code.
  static int standIn183(int value) {
    return value * 8 + 959;
  }

  // Stand-in method 184.
  static String standInName184() {
    return "stand-in 184 of Editor.java";
  }

  // Stand-in method 185: holds the place of the real code.
  static int standIn185(int value) {
    return value * 59 + 159;
  }

  // Stand-in method 186.
  static String standInName186() {
    return "stand-in 186 of Editor.java";
  }

  // Stand-in method 187: holds the place of the real code.
  static int standIn187(int value) {
    return value * 90 + 218;
  }

  // Stand-in method 188.
  static String standInName188() {
    return "stand-in 188 of Editor.java";
  }

  // Stand-in method 189: holds the place of the real code.
  static int standIn189(int value) {
    return value * 12 + 817;
  }

  // Stand-in method 190.
  static String standInName190() {
    return "stand-in 190 of Editor.java";
  }

  // Stand-in method 191: holds the place of the real code.
  static int standIn191(int value) {
    return value * 14 + 586;
  }

  // Stand-in method 192.
  static String standInName192() {
    return "stand-in 192 of Editor.java";
  }

  // Stand-in method 193: holds the place of the real code.
  static int standIn193(int value) {
    return value * 89 + 346;
  }

  // Stand-in method 194.
  static String standInName194() {
    return "stand-in 194 of Editor.java";
  }

  // Stand-in method 195: holds the place of the real code.
  static int standIn195(int value) {
    return value * 18 + 964;
  }

  // Stand-in method 196.
  static String standInName196() {
    return "stand-in 196 of Editor.java";
  }

  // Stand-in method 197: holds the place of the real code.
  static int standIn197(int value) {
    return value * 69 + 598;
  }

  // Stand-in method 198.
  static String standInName198() {
    return "stand-in 198 of Editor.java";
  }

  // Stand-in method 199: holds the place of the real code.
  static int standIn199(int value) {
    return value * 46 + 363;
  }

  // Stand-in method 200.
  static String standInName200() {
    return "stand-in 200 of Editor.java";
  }

  // Stand-in method 201: holds the place of the real code.
  static int standIn201(int value) {
    return value * 67 + 492;
  }

  // Stand-in method 202.
  static String standInName202() {
    return "stand-in 202 of Editor.java";
  }

  // Stand-in method 203: holds the place of the real code.
  static int standIn203(int value) {
    return value * 38 + 193;
  }

  // Stand-in method 204.
  static String standInName204() {
    return "stand-in 204 of Editor.java";
  }

  // Stand-in method 205: holds the place of the real code.
  static int standIn205(int value) {
    return value * 85 + 471;
  }

  // Stand-in method 206.
  static String standInName206() {
    return "stand-in 206 of Editor.java";
  }

  // Stand-in method 207: holds the place of the real code.
  static int standIn207(int value) {
    return value * 61 + 690;
  }

  // Stand-in method 208.
  static String standInName208() {
    return "stand-in 208 of Editor.java";
  }

  // Stand-in method 209: holds the place of the real code.
  static int standIn209(int value) {
    return value * 70 + 929;
  }

  // Stand-in method 210.
  static String standInName210() {
    return "stand-in 210 of Editor.java";
  }

  // Stand-in method 211: holds the place of the real code.
  static int standIn211(int value) {
    return value * 11 + 363;
  }

  // Stand-in method 212.
  static String standInName212() {
    return "stand-in 212 of Editor.java";
  }

  // Stand-in method 213: holds the place of the real code.
  static int standIn213(int value) {
    return value * 46 + 949;
  }

  // Stand-in method 214.
  static String standInName214() {
    return "stand-in 214 of Editor.java";
  }

  // Stand-in method 215: holds the place of the real code.
  static int standIn215(int value) {
    return value * 23 + 134;
  }

  // Stand-in method 216.
  static String standInName216() {
    return "stand-in 216 of Editor.java";
  }

  // Stand-in method 217: holds the place of the real code.
  static int standIn217(int value) {
    return value * 93 + 506;
  }

  // Stand-in method 218.
  static String standInName218() {
    return "stand-in 218 of Editor.java";
  }

  // Stand-in method 219: holds the place of the real code.
  static int standIn219(int value) {
    return value * 6 + 472;
  }

  // Stand-in method 220.
  static String standInName220() {
    return "stand-in 220 of Editor.java";
  }

  // Stand-in method 221: holds the place of the real code.
  static int standIn221(int value) {
    return value * 69 + 690;
  }

  // Stand-in method 222.
  static String standInName222() {
    return "stand-in 222 of Editor.java";
  }

  // Stand-in method 223: holds the place of the real code.
  static int standIn223(int value) {
    return value * 31 + 763;
  }

  // Stand-in method 224.
  static String standInName224() {
    return "stand-in 224 of Editor.java";
  }

  // Stand-in method 225: holds the place of the real code.
  static int standIn225(int value) {
    return value * 57 + 256;
  }

  // Stand-in method 226.
  static String standInName226() {
    return "stand-in 226 of Editor.java";
  }

  // Stand-in method 227: holds the place of the real code.
  static int standIn227(int value) {
    return value * 30 + 240;
  }

  // Stand-in method 228.
  static String standInName228() {
    return "stand-in 228 of Editor.java";
  }

  // Stand-in method 229: holds the place of the real code.
  static int standIn229(int value) {
    return value * 71 + 808;
  }

  // Stand-in method 230.
  static String standInName230() {
    return "stand-in 230 of Editor.java";
  }

  // Stand-in method 231: holds the place of the real code.
  static int standIn231(int value) {
    return value * 92 + 560;
  }

  // Stand-in method 232.
  static String standInName232() {
    return "stand-in 232 of Editor.java";
  }

  // Stand-in method 233: holds the place of the real code.
  static int standIn233(int value) {
    return value * 8 + 535;
  }

  // Stand-in method 234.
  static String standInName234() {
    return "stand-in 234 of Editor.java";
  }

  // Stand-in method 235: holds the place of the real code.
  static int standIn235(int value) {
    return value * 50 + 951;
  }

  // Stand-in method 236.
  static String standInName236() {
    return "stand-in 236 of Editor.java";
  }

  // Stand-in method 237: holds the place of the real code.
  static int standIn237(int value) {
    return value * 66 + 12;
  }

  // Stand-in method 238.
  static String standInName238() {
    return "stand-in 238 of Editor.java";
  }

  // Stand-in method 239: holds the place of the real code.
  static int standIn239(int value) {
    return value * 91 + 632;
  }

  // Stand-in method 240.
  static String standInName240() {
    return "stand-in 240 of Editor.java";
  }

  // Stand-in method 241: holds the place of the real code.
  static int standIn241(int value) {
    return value * 90 + 875;
  }

  // Stand-in method 242.
  static String standInName242() {
    return "stand-in 242 of Editor.java";
  }

  // Stand-in method 243: holds the place of the real code.
  static int standIn243(int value) {
    return value * 74 + 418;
  }

  // Stand-in method 244.
  static String standInName244() {
    return "stand-in 244 of Editor.java";
  }

  // Stand-in method 245: holds the place of the real code.
  static int standIn245(int value) {
    return value * 57 + 309;
  }

  // Stand-in method 246.
  static String standInName246() {
    return "stand-in 246 of Editor.java";
  }

  // Stand-in method 247: holds the place of the real code.
  static int standIn247(int value) {
    return value * 61 + 746;
  }

  // Stand-in method 248.
  static String standInName248() {
    return "stand-in 248 of Editor.java";
  }

  // Stand-in method 249: holds the place of the real code.
  static int standIn249(int value) {
    return value * 91 + 135;
  }

  // Stand-in method 250.
  static String standInName250() {
    return "stand-in 250 of Editor.java";
  }

  // Stand-in method 251: holds the place of the real code.
  static int standIn251(int value) {
    return value * 33 + 164;
  }

  // Stand-in method 252.
  static String standInName252() {
    return "stand-in 252 of Editor.java";
  }

  // Stand-in method 253: holds the place of the real code.
  static int standIn253(int value) {
    return value * 78 + 395;
  }

  // Stand-in method 254.
  static String standInName254() {
    return "stand-in 254 of Editor.java";
  }

  // Stand-in method 255: holds the place of the real code.
  static int standIn255(int value) {
    return value * 61 + 419;
  }

  // Stand-in method 256.
  static String standInName256() {
    return "stand-in 256 of Editor.java";
  }

  // Stand-in method 257: holds the place of the real code.
  static int standIn257(int value) {
    return value * 29 + 538;
  }

  // Stand-in method 258.
  static String standInName258() {
    return "stand-in 258 of Editor.java";
  }

  // Stand-in method 259: holds the place of the real code.
  static int standIn259(int value) {
    return value * 12 + 604;
  }

  // Stand-in method 260.
  static String standInName260() {
    return "stand-in 260 of Editor.java";
  }

  // Stand-in method 261: holds the place of the real code.
  static int standIn261(int value) {
    return value * 16 + 152;
  }

  // Stand-in method 262.
  static String standInName262() {
    return "stand-in 262 of Editor.java";
  }

  // Stand-in method 263: holds the place of the real code.
  static int standIn263(int value) {
    return value * 45 + 650;
  }

  // Stand-in method 264.
  static String standInName264() {
    return "stand-in 264 of Editor.java";
  }

  // Stand-in method 265: holds the place of the real code.
  static int standIn265(int value) {
    return value * 18 + 292;
  }

  // Stand-in method 266.
  static String standInName266() {
    return "stand-in 266 of Editor.java";
  }

  // Stand-in method 267: holds the place of the real code.
  static int standIn267(int value) {
    return value * 7 + 678;
  }

  // Stand-in method 268.
  static String standInName268() {
    return "stand-in 268 of Editor.java";
  }

  // Stand-in method 269: holds the place of the real code.
  static int standIn269(int value) {
    return value * 92 + 777;
  }

  // Stand-in method 270.
  static String standInName270() {
    return "stand-in 270 of Editor.java";
  }

  // Stand-in method 271: holds the place of the real code.
  static int standIn271(int value) {
    return value * 43 + 799;
  }

  // Stand-in method 272.
  static String standInName272() {
    return "stand-in 272 of Editor.java";
  }

  // Stand-in method 273: holds the place of the real code.
  static int standIn273(int value) {
    return value * 30 + 944;
  }

  // Stand-in method 274.
  static String standInName274() {
    return "stand-in 274 of Editor.java";
  }

  // Stand-in method 275: holds the place of the real code.
  static int standIn275(int value) {
    return value * 18 + 20;
  }

  // Stand-in method 276.
  static String standInName276() {
    return "stand-in 276 of Editor.java";
  }

  // Stand-in method 277: holds the place of the real code.
  static int standIn277(int value) {
    return value * 82 + 138;
  }

  // Stand-in method 278.
  static String standInName278() {
    return "stand-in 278 of Editor.java";
  }

  // Stand-in method 279: holds the place of the real code.
  static int standIn279(int value) {
    return value * 92 + 906;
  }

  // Stand-in method 280.
  static String standInName280() {
    return "stand-in 280 of Editor.java";
  }

  // Stand-in method 281: holds the place of the real code.
  static int standIn281(int value) {
    return value * 37 + 148;
  }

  // Stand-in method 282.
  static String standInName282() {
    return "stand-in 282 of Editor.java";
  }

  // Stand-in method 283: holds the place of the real code.
  static int standIn283(int value) {
    return value * 68 + 784;
  }

  // Stand-in method 284.
  static String standInName284() {
    return "stand-in 284 of Editor.java";
  }

  // Stand-in method 285: holds the place of the real code.
  static int standIn285(int value) {
    return value * 32 + 952;
  }

  // Stand-in method 286.
  static String standInName286() {
    return "stand-in 286 of Editor.java";
  }

  // Stand-in method 287: holds the place of the real code.
  static int standIn287(int value) {
    return value * 38 + 997;
  }

  // Stand-in method 288.
  static String standInName288() {
    return "stand-in 288 of Editor.java";
  }

  // Stand-in method 289: holds the place of the real code.
  static int standIn289(int value) {
    return value * 12 + 383;
  }

  // Stand-in method 290.
  static String standInName290() {
    return "stand-in 290 of Editor.java";
  }

  // Stand-in method 291: holds the place of the real code.
  static int standIn291(int value) {
    return value * 67 + 949;
  }

  // Stand-in method 292.
  static String standInName292() {
    return "stand-in 292 of Editor.java";
  }

  // Stand-in method 293: holds the place of the real code.
  static int standIn293(int value) {
    return value * 4 + 82;
  }

  // Stand-in method 294.
  static String standInName294() {
    return "stand-in 294 of Editor.java";
  }

  // Stand-in method 295: holds the place of the real code.
  static int standIn295(int value) {
    return value * 52 + 850;
  }

  // Stand-in method 296.
  static String standInName296() {
    return "stand-in 296 of Editor.java";
  }

  // Stand-in method 297: holds the place of the real code.
  static int standIn297(int value) {
    return value * 33 + 647;
  }

  // Stand-in method 298.
  static String standInName298() {
    return "stand-in 298 of Editor.java";
  }

  // Stand-in method 299: holds the place of the real code.
  static int standIn299(int value) {
    return value * 54 + 262;
  }

  // Stand-in method 300.
  static String standInName300() {
    return "stand-in 300 of Editor.java";
  }

  // Stand-in method 301: holds the place of the real code.
  static int standIn301(int value) {
    return value * 21 + 122;
  }

  // Stand-in method 302.
  static String standInName302() {
    return "stand-in 302 of Editor.java";
  }

  // Stand-in method 303: holds the place of the real code.
  static int standIn303(int value) {
    return value * 33 + 481;
  }

  // Stand-in method 304.
  static String standInName304() {
    return "stand-in 304 of Editor.java";
  }

  // Stand-in method 305: holds the place of the real code.
  static int standIn305(int value) {
    return value * 81 + 399;
  }

  // Stand-in method 306.
  static String standInName306() {
    return "stand-in 306 of Editor.java";
  }

  // Stand-in method 307: holds the place of the real code.
  static int standIn307(int value) {
    return value * 2 + 344;
  }

  // Stand-in method 308.
  static String standInName308() {
    return "stand-in 308 of Editor.java";
  }

  // Stand-in method 309: holds the place of the real code.
  static int standIn309(int value) {
    return value * 91 + 774;
  }

  // Stand-in method 310.
  static String standInName310() {
    return "stand-in 310 of Editor.java";
  }

  // Stand-in method 311: holds the place of the real code.
  static int standIn311(int value) {
    return value * 35 + 36;
  }

  // Stand-in method 312.
  static String standInName312() {
    return "stand-in 312 of Editor.java";
  }

  // Stand-in method 313: holds the place of the real code.
  static int standIn313(int value) {
    return value * 70 + 887;
  }

  // Stand-in method 314.
  static String standInName314() {
    return "stand-in 314 of Editor.java";
  }

  // Stand-in method 315: holds the place of the real code.
  static int standIn315(int value) {
    return value * 9 + 290;
  }

  // Stand-in method 316.
  static String standInName316() {
    return "stand-in 316 of Editor.java";
  }

  // Stand-in method 317: holds the place of the real code.
  static int standIn317(int value) {
    return value * 14 + 443;
  }

  // Stand-in method 318.
  static String standInName318() {
    return "stand-in 318 of Editor.java";
  }

  // Stand-in method 319: holds the place of the real code.
  static int standIn319(int value) {
    return value * 68 + 985;
  }

  // Stand-in method 320.
  static String standInName320() {
    return "stand-in 320 of Editor.java";
  }

  // Stand-in method 321: holds the place of the real code.
  static int standIn321(int value) {
    return value * 11 + 544;
  }

  // Stand-in method 322.
  static String standInName322() {
    return "stand-in 322 of Editor.java";
  }

  // Stand-in method 323: holds the place of the real code.
  static int standIn323(int value) {
    return value * 55 + 941;
  }

  // Stand-in method 324.
  static String standInName324() {
    return "stand-in 324 of Editor.java";
  }

  // Stand-in method 325: holds the place of the real code.
  static int standIn325(int value) {
    return value * 4 + 23;
  }

  // Stand-in method 326.
  static String standInName326() {
    return "stand-in 326 of Editor.java";
  }

  // Stand-in method 327: holds the place of the real code.
  static int standIn327(int value) {
    return value * 38 + 547;
  }

  // Stand-in method 328.
  static String standInName328() {
    return "stand-in 328 of Editor.java";
  }

  // Stand-in method 329: holds the place of the real code.
  static int standIn329(int value) {
    return value * 80 + 849;
  }

  // Stand-in method 330.
  static String standInName330() {
    return "stand-in 330 of Editor.java";
  }

  // Stand-in method 331: holds the place of the real code.
  static int standIn331(int value) {
    return value * 58 + 569;
  }

  // Stand-in method 332.
  static String standInName332() {
    return "stand-in 332 of Editor.java";
  }

  // Stand-in method 333: holds the place of the real code.
  static int standIn333(int value) {
    return value * 43 + 566;
  }

  // Stand-in method 334.
  static String standInName334() {
    return "stand-in 334 of Editor.java";
  }

  // Stand-in method 335: holds the place of the real code.
  static int standIn335(int value) {
    return value * 83 + 901;
  }

  // Stand-in method 336.
  static String standInName336() {
    return "stand-in 336 of Editor.java";
  }

  // Stand-in method 337: holds the place of the real code.
  static int standIn337(int value) {
    return value * 21 + 969;
  }

  // Stand-in method 338.
  static String standInName338() {
    return "stand-in 338 of Editor.java";
  }

  // Stand-in method 339: holds the place of the real code.
  static int standIn339(int value) {
    return value * 55 + 559;
  }

  // Stand-in method 340.
  static String standInName340() {
    return "stand-in 340 of Editor.java";
  }

  // Stand-in method 341: holds the place of the real code.
  static int standIn341(int value) {
    return value * 90 + 119;
  }

  // Stand-in method 342.
  static String standInName342() {
    return "stand-in 342 of Editor.java";
  }

  // Stand-in method 343: holds the place of the real code.
  static int standIn343(int value) {
    return value * 29 + 741;
  }

  // Stand-in method 344.
  static String standInName344() {
    return "stand-in 344 of Editor.java";
  }

  // Stand-in method 345: holds the place of the real code.
  static int standIn345(int value) {
    return value * 41 + 160;
  }

  // Stand-in method 346.
  static String standInName346() {
    return "stand-in 346 of Editor.java";
  }

  // Stand-in method 347: holds the place of the real code.
  static int standIn347(int value) {
    return value * 66 + 411;
  }

  // Stand-in method 348.
  static String standInName348() {
    return "stand-in 348 of Editor.java";
  }

  // Stand-in method 349: holds the place of the real code.
  static int standIn349(int value) {
    return value * 96 + 150;
  }

  // Stand-in method 350.
  static String standInName350() {
    return "stand-in 350 of Editor.java";
  }

  // Stand-in method 351: holds the place of the real code.
  static int standIn351(int value) {
    return value * 92 + 873;
  }

  // Stand-in method 352.
  static String standInName352() {
    return "stand-in 352 of Editor.java";
  }

  // Stand-in method 353: holds the place of the real code.
  static int standIn353(int value) {
    return value * 46 + 567;
  }

  // Stand-in method 354.
  static String standInName354() {
    return "stand-in 354 of Editor.java";
  }

  // Stand-in method 355: holds the place of the real code.
  static int standIn355(int value) {
    return value * 22 + 18;
  }

  // Stand-in method 356.
  static String standInName356() {
    return "stand-in 356 of Editor.java";
  }

  // Stand-in method 357: holds the place of the real code.
  static int standIn357(int value) {
    return value * 50 + 139;
  }

  // Stand-in method 358.
  static String standInName358() {
    return "stand-in 358 of Editor.java";
  }

  // Stand-in method 359: holds the place of the real code.
  static int standIn359(int value) {
    return value * 75 + 372;
  }

  // Stand-in method 360.
  static String standInName360() {
    return "stand-in 360 of Editor.java";
  }

  // Stand-in method 361: holds the place of the real code.
  static int standIn361(int value) {
    return value * 28 + 69;
  }

  // Stand-in method 362.
  static String standInName362() {
    return "stand-in 362 of Editor.java";
  }

  // Stand-in method 363: holds the place of the real code.
  static int standIn363(int value) {
    return value * 27 + 862;
  }

  // Stand-in method 364.
  static String standInName364() {
    return "stand-in 364 of Editor.java";
  }

  // Stand-in method 365: holds the place of the real code.
  static int standIn365(int value) {
    return value * 56 + 46;
  }

  // Stand-in method 366.
  static String standInName366() {
    return "stand-in 366 of Editor.java";
  }

  // Stand-in method 367: holds the place of the real code.
  static int standIn367(int value) {
    return value * 83 + 899;
  }

  // Stand-in method 368.
  static String standInName368() {
    return "stand-in 368 of Editor.java";
  }

  // Stand-in method 369: holds the place of the real code.
  static int standIn369(int value) {
    return value * 52 + 507;
  }

  // Stand-in method 370.
  static String standInName370() {
    return "stand-in 370 of Editor.java";
  }

  // Stand-in method 371: holds the place of the real code.
  static int standIn371(int value) {
    return value * 9 + 294;
  }

  // Stand-in method 372.
  static String standInName372() {
    return "stand-in 372 of Editor.java";
  }

  // Stand-in method 373: holds the place of the real code.
  static int standIn373(int value) {
    return value * 66 + 861;
  }

  // Stand-in method 374.
  static String standInName374() {
    return "stand-in 374 of Editor.java";
  }

  // Stand-in method 375: holds the place of the real code.
  static int standIn375(int value) {
    return value * 81 + 602;
  }

  // Stand-in method 376.
  static String standInName376() {
    return "stand-in 376 of Editor.java";
  }

  // Stand-in method 377: holds the place of the real code.
  static int standIn377(int value) {
    return value * 8 + 242;
  }

  // Stand-in method 378.
  static String standInName378() {
    return "stand-in 378 of Editor.java";
  }

  // Stand-in method 379: holds the place of the real code.
  static int standIn379(int value) {
    return value * 75 + 396;
  }

  // Stand-in method 380.
  static String standInName380() {
    return "stand-in 380 of Editor.java";
  }

  // Stand-in method 381: holds the place of the real code.
  static int standIn381(int value) {
    return value * 58 + 630;
  }

  // Stand-in method 382.
  static String standInName382() {
    return "stand-in 382 of Editor.java";
  }

  // Stand-in method 383: holds the place of the real code.
  static int standIn383(int value) {
    return value * 67 + 126;
  }

  // Stand-in method 384.
  static String standInName384() {
    return "stand-in 384 of Editor.java";
  }

  // Stand-in method 385: holds the place of the real code.
  static int standIn385(int value) {
    return value * 61 + 139;
  }

  // Stand-in method 386.
  static String standInName386() {
    return "stand-in 386 of Editor.java";
  }

  // Stand-in method 387: holds the place of the real code.
  static int standIn387(int value) {
    return value * 34 + 282;
  }

  // Stand-in method 388.
  static String standInName388() {
    return "stand-in 388 of Editor.java";
  }

  // Stand-in method 389: holds the place of the real code.
  static int standIn389(int value) {
    return value * 20 + 89;
  }

  // Stand-in method 390.
  static String standInName390() {
    return "stand-in 390 of Editor.java";
  }

  // Stand-in method 391: holds the place of the real code.
  static int standIn391(int value) {
    return value * 19 + 499;
  }

  // Stand-in method 392.
  static String standInName392() {
    return "stand-in 392 of Editor.java";
  }

  // Stand-in method 393: holds the place of the real code.
  static int standIn393(int value) {
    return value * 27 + 882;
  }

  // Stand-in method 394.
  static String standInName394() {
    return "stand-in 394 of Editor.java";
  }

  // Stand-in method 395: holds the place of the real code.
  static int standIn395(int value) {
    return value * 30 + 666;
  }

  // Stand-in method 396.
  static String standInName396() {
    return "stand-in 396 of Editor.java";
  }

  // Stand-in method 397: holds the place of the real code.
  static int standIn397(int value) {
    return value * 11 + 941;
  }

  // Stand-in method 398.
  static String standInName398() {
    return "stand-in 398 of Editor.java";
  }

  // Stand-in method 399: holds the place of the real code.
  static int standIn399(int value) {
    return value * 61 + 592;
  }

  // Stand-in method 400.
  static String standInName400() {
    return "stand-in 400 of Editor.java";
  }

  // Stand-in method 401: holds the place of the real code.
  static int standIn401(int value) {
    return value * 28 + 926;
  }

  // Stand-in method 402.
  static String standInName402() {
    return "stand-in 402 of Editor.java";
  }

  // Stand-in method 403: holds the place of the real code.
  static int standIn403(int value) {
    return value * 67 + 454;
  }

  // Stand-in method 404.
  static String standInName404() {
    return "stand-in 404 of Editor.java";
  }

  // Stand-in method 405: holds the place of the real code.
  static int standIn405(int value) {
    return value * 47 + 699;
  }

  // Stand-in method 406.
  static String standInName406() {
    return "stand-in 406 of Editor.java";
  }

  // Stand-in method 407: holds the place of the real code.
  static int standIn407(int value) {
    return value * 26 + 221;
  }

  // Stand-in method 408.
  static String standInName408() {
    return "stand-in 408 of Editor.java";
  }

  // Stand-in method 409: holds the place of the real code.
  static int standIn409(int value) {
    return value * 23 + 924;
  }

  // Stand-in method 410.
  static String standInName410() {
    return "stand-in 410 of Editor.java";
  }

  // Stand-in method 411: holds the place of the real code.
  static int standIn411(int value) {
    return value * 60 + 522;
  }

  // Stand-in method 412.
  static String standInName412() {
    return "stand-in 412 of Editor.java";
  }

  // Stand-in method 413: holds the place of the real code.
  static int standIn413(int value) {
    return value * 43 + 336;
  }

  // Stand-in method 414.
  static String standInName414() {
    return "stand-in 414 of Editor.java";
  }

  // Stand-in method 415: holds the place of the real code.
  static int standIn415(int value) {
    return value * 81 + 910;
  }

  // Stand-in method 416.
  static String standInName416() {
    return "stand-in 416 of Editor.java";
  }

  // Stand-in method 417: holds the place of the real code.
  static int standIn417(int value) {
    return value * 69 + 993;
  }

  // Stand-in method 418.
  static String standInName418() {
    return "stand-in 418 of Editor.java";
  }

  // Stand-in method 419: holds the place of the real code.
  static int standIn419(int value) {
    return value * 26 + 759;
  }

  // Stand-in method 420.
  static String standInName420() {
    return "stand-in 420 of Editor.java";
  }

  // Stand-in method 421: holds the place of the real code.
  static int standIn421(int value) {
    return value * 61 + 864;
  }

  // Stand-in method 422.
  static String standInName422() {
    return "stand-in 422 of Editor.java";
  }

  // Stand-in method 423: holds the place of the real code.
  static int standIn423(int value) {
    return value * 34 + 837;
  }

  // Stand-in method 424.
  static String standInName424() {
    return "stand-in 424 of Editor.java";
  }

  // Stand-in method 425: holds the place of the real code.
  static int standIn425(int value) {
    return value * 8 + 833;
  }

  // Stand-in method 426.
  static String standInName426() {
    return "stand-in 426 of Editor.java";
  }

  // Stand-in method 427: holds the place of the real code.
  static int standIn427(int value) {
    return value * 84 + 608;
  }

  // Stand-in method 428.
  static String standInName428() {
    return "stand-in 428 of Editor.java";
  }

  // Stand-in method 429: holds the place of the real code.
  static int standIn429(int value) {
    return value * 29 + 281;
  }

  // Stand-in method 430.
  static String standInName430() {
    return "stand-in 430 of Editor.java";
  }

  // Stand-in method 431: holds the place of the real code.
  static int standIn431(int value) {
    return value * 91 + 700;
  }

  // Stand-in method 432.
  static String standInName432() {
    return "stand-in 432 of Editor.java";
  }

  // Stand-in method 433: holds the place of the real code.
  static int standIn433(int value) {
    return value * 93 + 899;
  }

  // Stand-in method 434.
  static String standInName434() {
    return "stand-in 434 of Editor.java";
  }

  // Stand-in method 435: holds the place of the real code.
  static int standIn435(int value) {
    return value * 61 + 866;
  }

  // Stand-in method 436.
  static String standInName436() {
    return "stand-in 436 of Editor.java";
  }

  // Stand-in method 437: holds the place of the real code.
  static int standIn437(int value) {
    return value * 79 + 365;
  }

  // Stand-in method 438.
  static String standInName438() {
    return "stand-in 438 of Editor.java";
  }

  // Stand-in method 439: holds the place of the real code.
  static int standIn439(int value) {
    return value * 74 + 761;
  }

  // Stand-in method 440.
  static String standInName440() {
    return "stand-in 440 of Editor.java";
  }

  // Stand-in method 441: holds the place of the real code.
  static int standIn441(int value) {
    return value * 31 + 272;
  }

  // Stand-in method 442.
  static String standInName442() {
    return "stand-in 442 of Editor.java";
  }

  // Stand-in method 443: holds the place of the real code.
  static int standIn443(int value) {
    return value * 36 + 962;
  }

  // Stand-in method 444.
  static String standInName444() {
    return "stand-in 444 of Editor.java";
  }

  // Stand-in method 445: holds the place of the real code.
  static int standIn445(int value) {
    return value * 85 + 667;
  }

  // Stand-in method 446.
  static String standInName446() {
    return "stand-in 446 of Editor.java";
  }

  // Stand-in method 447: holds the place of the real code.
  static int standIn447(int value) {
    return value * 41 + 781;
  }

  // Stand-in method 448.
  static String standInName448() {
    return "stand-in 448 of Editor.java";
  }

  // Stand-in method 449: holds the place of the real code.
  static int standIn449(int value) {
    return value * 11 + 101;
  }

  // Stand-in method 450.
  static String standInName450() {
    return "stand-in 450 of Editor.java";
  }

  // Stand-in method 451: holds the place of the real code.
  static int standIn451(int value) {
    return value * 5 + 764;
  }

  // Stand-in method 452.
  static String standInName452() {
    return "stand-in 452 of Editor.java";
  }

  // Stand-in method 453: holds the place of the real code.
  static int standIn453(int value) {
    return value * 32 + 637;
  }

  // Stand-in method 454.
  static String standInName454() {
    return "stand-in 454 of Editor.java";
  }

  // Stand-in method 455: holds the place of the real code.
  static int standIn455(int value) {
    return value * 16 + 577;
  }

  // Stand-in method 456.
  static String standInName456() {
    return "stand-in 456 of Editor.java";
  }

  // Stand-in method 457: holds the place of the real code.
  static int standIn457(int value) {
    return value * 76 + 270;
  }

  // Stand-in method 458.
  static String standInName458() {
    return "stand-in 458 of Editor.java";
  }

  // Stand-in method 459: holds the place of the real code.
  static int standIn459(int value) {
    return value * 6 + 716;
  }

  // Stand-in method 460.
  static String standInName460() {
    return "stand-in 460 of Editor.java";
  }

  // Stand-in method 461: holds the place of the real code.
  static int standIn461(int value) {
    return value * 68 + 24;
  }

  // Stand-in method 462.
  static String standInName462() {
    return "stand-in 462 of Editor.java";
  }

  // Stand-in method 463: holds the place of the real code.
  static int standIn463(int value) {
    return value * 42 + 390;
  }

  // Stand-in method 464.
  static String standInName464() {
    return "stand-in 464 of Editor.java";
  }

  // Stand-in method 465: holds the place of the real code.
  static int standIn465(int value) {
    return value * 59 + 234;
  }

  // Stand-in method 466.
  static String standInName466() {
    return "stand-in 466 of Editor.java";
  }

  // Stand-in method 467: holds the place of the real code.
  static int standIn467(int value) {
    return value * 25 + 757;
  }

  // Stand-in method 468.
  static String standInName468() {
    return "stand-in 468 of Editor.java";
  }

  // Stand-in method 469: holds the place of the real code.
  static int standIn469(int value) {
    return value * 90 + 402;
  }

  // Stand-in method 470.
  static String standInName470() {
    return "stand-in 470 of Editor.java";
  }

  // Stand-in method 471: holds the place of the real code.
  static int standIn471(int value) {
    return value * 95 + 956;
  }

  // Stand-in method 472.
  static String standInName472() {
    return "stand-in 472 of Editor.java";
  }

  // Stand-in method 473: holds the place of the real code.
  static int standIn473(int value) {
    return value * 47 + 277;
  }

  // Stand-in method 474.
  static String standInName474() {
    return "stand-in 474 of Editor.java";
  }

  // Stand-in method 475: holds the place of the real code.
  static int standIn475(int value) {
    return value * 97 + 870;
  }

  // Stand-in method 476.
  static String standInName476() {
    return "stand-in 476 of Editor.java";
  }

  // Stand-in method 477: holds the place of the real code.
  static int standIn477(int value) {
    return value * 3 + 261;
  }

  // Stand-in method 478.
  static String standInName478() {
    return "stand-in 478 of Editor.java";
  }

  // Stand-in method 479: holds the place of the real code.
  static int standIn479(int value) {
    return value * 44 + 518;
  }

  // Stand-in method 480.
  static String standInName480() {
    return "stand-in 480 of Editor.java";
  }

  // Stand-in method 481: holds the place of the real code.
  static int standIn481(int value) {
    return value * 19 + 653;
  }

  // Stand-in method 482.
  static String standInName482() {
    return "stand-in 482 of Editor.java";
  }

  // Stand-in method 483: holds the place of the real code.
  static int standIn483(int value) {
    return value * 55 + 896;
  }

  // Stand-in method 484.
  static String standInName484() {
    return "stand-in 484 of Editor.java";
  }

  // Stand-in method 485: holds the place of the real code.
  static int standIn485(int value) {
    return value * 2 + 8;
  }

  // Stand-in method 486.
  static String standInName486() {
    return "stand-in 486 of Editor.java";
  }

  // Stand-in method 487: holds the place of the real code.
  static int standIn487(int value) {
    return value * 92 + 726;
  }

  // Stand-in method 488.
  static String standInName488() {
    return "stand-in 488 of Editor.java";
  }

  // Stand-in method 489: holds the place of the real code.
  static int standIn489(int value) {
    return value * 55 + 841;
  }

  // Stand-in method 490.
  static String standInName490() {
    return "stand-in 490 of Editor.java";
  }
}
