/*
 * Turns the number of a calibration function into the text that a trace shows for it. The table is
 * the single source of these names, and the one function searches it. `CalFunction` in the header
 * calls that function when it traces, and hands the number itself to the framework, so a number
 * without an entry still reaches the framework and merely loses its name in the trace. The numbers
 * do not follow the models: 15929 is the 2642 and 15930 the 2627, so an entry has to be looked up
 * and cannot be computed.
 */
#include "calibration/wbcalibration/calFunctionNames.h"

namespace nVDWBAI100 {
namespace {

/// Each is "CalFunction" and the model of a module; the one model with two routines adds "AI" or "AO".
constexpr tValueName<tCalFunction> kCalFunctionNames[] = {
    {tCalFunction{15920}, "CalFunction2601"},   {tCalFunction{15921}, "CalFunction2605"},
    {tCalFunction{15922}, "CalFunction2607"},   {tCalFunction{15923}, "CalFunction2609"},
    {tCalFunction{15924}, "CalFunction2615"},   {tCalFunction{15925}, "CalFunction2619"},
    {tCalFunction{15926}, "CalFunction2621"},   {tCalFunction{15927}, "CalFunction2623"},
    {tCalFunction{15928}, "CalFunction2625"},   {tCalFunction{15929}, "CalFunction2642"},
    {tCalFunction{15930}, "CalFunction2627"},   {tCalFunction{15931}, "CalFunction2635"},
    {tCalFunction{15932}, "CalFunction2637"},   {tCalFunction{15933}, "CalFunction2641"},
    {tCalFunction{15934}, "CalFunction2649"},   {tCalFunction{15935}, "CalFunction2651"},
    {tCalFunction{15936}, "CalFunction2653"},   {tCalFunction{15937}, "CalFunction2655"},
    {tCalFunction{15938}, "CalFunction2657"},   {tCalFunction{15939}, "CalFunction2661"},
    {tCalFunction{15940}, "CalFunction2673"},   {tCalFunction{15941}, "CalFunction2675"},
    {tCalFunction{15942}, "CalFunction2677"},   {tCalFunction{15943}, "CalFunction2681"},
    {tCalFunction{15944}, "CalFunction2629"},   {tCalFunction{15945}, "CalFunction2631"},
    {tCalFunction{15967}, "CalFunction2647"},   {tCalFunction{16046}, "CalFunction2640"},
    {tCalFunction{16047}, "CalFunction2659"},   {tCalFunction{16048}, "CalFunction2617"},
    {tCalFunction{16060}, "CalFunction2611"},   {tCalFunction{16061}, "CalFunction2643"},
    {tCalFunction{16098}, "CalFunction2665"},   {tCalFunction{16107}, "CalFunction2663"},
    {tCalFunction{16109}, "CalFunction2613"},   {tCalFunction{16136}, "CalFunction2685"},
    {tCalFunction{16141}, "CalFunction2633"},   {tCalFunction{16142}, "CalFunction2639"},
    {tCalFunction{16154}, "CalFunction2603"},   {tCalFunction{16156}, "CalFunction2645"},
    {tCalFunction{16157}, "CalFunction2679"},   {tCalFunction{16158}, "CalFunction17140"},
    {tCalFunction{16159}, "CalFunction17150"},  {tCalFunction{16160}, "CalFunction17120"},
    {tCalFunction{16161}, "CalFunction17160"},  {tCalFunction{16162}, "CalFunction17170"},
    {tCalFunction{16165}, "CalFunction17110"},  {tCalFunction{16166}, "CalFunction2667"},
    {tCalFunction{16167}, "CalFunction17130"},  {tCalFunction{16168}, "CalFunction2669"},
    {tCalFunction{16169}, "CalFunction2671"},   {tCalFunction{16170}, "CalFunction2683AI"},
    {tCalFunction{16171}, "CalFunction2683AO"},
};

} // namespace

// For 16170 it gives "CalFunction2683AI" and for 16171 "CalFunction2683AO"; 15946 is not in the
// table and gives the empty text. The numbers that the Brix exports fix, such as 13593, are not
// listed either, and need no entry because those exports do not trace them.
const char* getCalFunctionNameForTrace(tCalFunction function)
{
    return nameOf<tCalFunction>(kCalFunctionNames, function);
}

} // namespace nVDWBAI100
