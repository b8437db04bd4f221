// The control numbers of the dialogs, named once beside their templates: the analysis dialogs
// FUNSIMP and FUNPAR (both use the same number for the same role), then the start dialog and
// the help and notice dialogs.
#pragma once

namespace controls {

// Buttons under the picture.
constexpr int Draw = 1;  // "Draw", later "Select method" or "All in one..."
constexpr int Exit = 2;
constexpr int NewFunction = 3;  // "New function/data"

// Expression stage.
constexpr int ExpressionGroup = 1024;
constexpr int ExpressionField = 1050;
constexpr int ExpressionReady = 1004;
constexpr int ExpressionLine = 1022;
constexpr int ExpressionDetails = 1033;
constexpr int ExpressionMarker = 1012;

// Abscissa stage.
constexpr int AbscissaGroup = 1028;
constexpr int LeftLabel = 1029;   // "x_left = "
constexpr int RightLabel = 1051;  // "x_right = "
constexpr int LeftField = 1005;
constexpr int RightField = 1006;
constexpr int AbscissaReady = 1007;
constexpr int AbscissaLine = 1023;
constexpr int AbscissaDetails = 1034;
constexpr int AbscissaMarker = 1019;

// Ordinate stage.
constexpr int OrdinateGroup = 1101;
constexpr int Manual = 1020;
constexpr int AutoDetection = 1010;
constexpr int OrdinateDetails = 1059;
constexpr int YminLabel = 1035;
constexpr int YminField = 1025;
constexpr int YmaxLabel = 1036;
constexpr int YmaxField = 1026;
constexpr int OrdinateLine = 1102;
constexpr int OrdinateMarker = 1027;

// Integral / Zero choice (single-function dialog).
constexpr int CheckGroup = 1046;
constexpr int Integral = 1008;
constexpr int Zero = 1009;
constexpr int CheckMarker = 1047;

// Parameter stage (family dialog).
constexpr int ParameterGroup = 5;
constexpr int PInitLabel = 1042;
constexpr int PInitField = 6;
constexpr int PLastLabel = 1043;
constexpr int PLastField = 7;
constexpr int PStepLabel = 1045;
constexpr int PStepField = 1037;
constexpr int AutomaticRefresh = 1041;
constexpr int StepByStep = 1044;
constexpr int ParameterReady = 1038;
constexpr int ParameterLine = 1040;
constexpr int SetDelay = 1055;
constexpr int ParameterDetails = 1039;
constexpr int ParameterMarker = 8;

// Results and the picture area.
constexpr int ResultsGroup = 1011;
constexpr int MessageLine1 = 1017;
constexpr int MessageLine2 = 1018;
constexpr int RangeLow = 1013;   // "Vmin="
constexpr int RangeHigh = 1014;  // "Vmax="
constexpr int CursorX = 1015;    // "x = "
constexpr int CursorY = 1016;    // "y = "
constexpr int Parameter = 1048;  // "parameter=", family dialog
constexpr int PictureFrame = 1052;
constexpr int Prev = 1053;  // "<< Prev", family dialog
constexpr int Next = 1054;  // "Next >>", family dialog
// The f'(x) readout, in a row the dialog grows by while Show derivative is checked.
constexpr int SlopeLabel = 1170;    // "y' = "
constexpr int SlopeReadout = 1171;  // read-only field

// Method selection (single-function dialog, as are the groups below).
constexpr int MethodGroup = 1103;
constexpr int MethodProgramHeader = 1086;      // "Program"
constexpr int MethodDescriptionHeader = 1087;  // "Description"
constexpr int MethodList = 1084;
constexpr int MethodDescription = 1085;
constexpr int MethodNote = 1105;  // where the whole description is found
constexpr int MethodReady = 1104;
constexpr int MethodAbort = 9;

// Zero finding.
constexpr int ZeroGroup = 1115;
constexpr int ZeroErrAbsLabel = 1116;
constexpr int ZeroErrAbs = 1106;
constexpr int ZeroErrRelLabel = 1117;
constexpr int ZeroErrRel = 1107;
constexpr int ZeroLimitLabel = 1118;
constexpr int ZeroLimit = 1108;
constexpr int ZeroLeftLabel = 1119;
constexpr int ZeroLeft = 1109;
constexpr int ZeroLeftValue = 1120;
constexpr int ZeroRightLabel = 1121;
constexpr int ZeroRight = 1111;
constexpr int ZeroRightValue = 1122;
constexpr int ZeroStart = 1110;
constexpr int ZeroDetails = 1112;
constexpr int ZeroCancel = 1123;
constexpr int ZeroLine1 = 1113;
constexpr int ZeroLine2 = 1114;

// Integration.
constexpr int IntegralGroup = 1126;
constexpr int IntegralErrAbsLabel = 1127;
constexpr int IntegralErrAbs = 1131;
constexpr int IntegralErrRelLabel = 1128;
constexpr int IntegralErrRel = 1132;
constexpr int IruleLabel = 1125;
constexpr int Irule = 1133;
constexpr int IntegralLeftLabel = 1129;
constexpr int IntegralLeft = 1134;
constexpr int IntegralRightLabel = 1130;
constexpr int IntegralRight = 1135;
constexpr int IntegralStart = 1136;
constexpr int IntegralCancel = 1137;
constexpr int IntegralDetails = 1138;
constexpr int IntegralLine1 = 1139;
constexpr int IntegralLine2 = 1140;
constexpr int SingularityProperties = 1141;

// Singular points.
constexpr int SingularityGroup = 1144;
constexpr int SingularCountPrompt = 1165;  // "Enter the number of singular points :"
constexpr int SingularCountLabel = 1166;   // "N = "
constexpr int SingularCount = 1167;
constexpr int SingularCountMaximum = 1168;  // "Maximum = 10"
constexpr int SingularityOk = 1142;
constexpr int SingularityCancel = 1143;
constexpr int InsertValues = 1169;
constexpr int FirstSingularLabel = 1145;  // labels 1145, 1147, ... 1163
constexpr int FirstSingularField = 1146;  // fields 1146, 1148, ... 1164
// The label and the field of singular point k, from 1.
constexpr int SingularLabel(int k) {
  return FirstSingularLabel + 2 * (k - 1);
}
constexpr int SingularField(int k) {
  return FirstSingularField + 2 * (k - 1);
}

// The start dialog.
namespace start {
constexpr int Exit = 1;
constexpr int AboutToggle = 2;  // "About >>"
constexpr int SingleFunction = 1001;
constexpr int Family = 1002;
constexpr int ProgramName = 1072;
constexpr int DateLine = 1073;
constexpr int AboutGroup = 1065;
constexpr int ProgramButton = 1066;
}  // namespace start

// The help and notice dialogs: OK (or Set) and Cancel, the supported functions' help, the delay.
namespace notice {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int FunctionList = 1054;
constexpr int RoutineName = 1058;
constexpr int Description = 1059;
constexpr int OperatorsLine = 1062;
constexpr int DescriptionHeader = 1082;
constexpr int RoutineHeader = 1083;
constexpr int NumberLimit = 1076;
constexpr int DigitLimit = 1077;
constexpr int FirstExample = 1078;  // the three examples 1078, 1079, 1080
constexpr int SecondExample = 1079;
constexpr int ThirdExample = 1080;
constexpr int OldDelay = 1063;
constexpr int NewDelay = 1064;
}  // namespace notice

}  // namespace controls
