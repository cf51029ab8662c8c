// sigmex's own host: the array interface the modules are written against.
// The names and calling forms are those every MATLAB-compatible host offers, so the
// same gateway sources also build against a real host's header.
#ifndef SIGMEX_HOST_MEX_H
#define SIGMEX_HOST_MEX_H

#include <cstddef>

// Lets GCC and clang check the format strings; other compilers do without.
#if defined(__GNUC__)
#define SIGMEX_PRINTF_LIKE(format_at, args_at) __attribute__((format(printf, format_at, args_at)))
#else
#define SIGMEX_PRINTF_LIKE(format_at, args_at)
#endif

typedef struct mxArray_tag mxArray;
typedef std::size_t mwSize;
typedef std::ptrdiff_t mwIndex;

typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

typedef enum {
  mxUNKNOWN_CLASS = 0,
  mxCELL_CLASS,
  mxSTRUCT_CLASS,
  mxLOGICAL_CLASS,
  mxCHAR_CLASS,
  mxVOID_CLASS,
  mxDOUBLE_CLASS,
  mxSINGLE_CLASS,
  mxINT8_CLASS,
  mxUINT8_CLASS,
  mxINT16_CLASS,
  mxUINT16_CLASS,
  mxINT32_CLASS,
  mxUINT32_CLASS,
  mxINT64_CLASS,
  mxUINT64_CLASS,
  mxFUNCTION_CLASS
} mxClassID;

extern "C" {

mwSize mxGetM(const mxArray* a);
mwSize mxGetN(const mxArray* a);
mwSize mxGetNumberOfElements(const mxArray* a);
// A new row or column count for an array of at most as many elements as it holds: its
// storage stays, the new shape views its first elements (as a real host does; no growing).
void mxSetM(mxArray* a, mwSize m);
void mxSetN(mxArray* a, mwSize n);
double* mxGetPr(const mxArray* a);
double* mxGetPi(const mxArray* a);
bool mxIsComplex(const mxArray* a);
bool mxIsDouble(const mxArray* a);
bool mxIsSingle(const mxArray* a);
bool mxIsSparse(const mxArray* a);
bool mxIsNumeric(const mxArray* a);
bool mxIsLogical(const mxArray* a);
bool mxIsEmpty(const mxArray* a);
mxClassID mxGetClassID(const mxArray* a);
double mxGetScalar(const mxArray* a);
// Every array here is a matrix: two dimensions.
mwSize mxGetNumberOfDimensions(const mxArray* a);
// The first element of any numeric class (for double the same as mxGetPr).
void* mxGetData(const mxArray* a);

mxArray* mxCreateDoubleMatrix_700(mwSize m, mwSize n, mxComplexity complexity);
// For an array the module overwrites completely: its elements start undefined (here: a NaN
// pattern, or undefined under valgrind, so tests catch every element left unwritten).
mxArray* mxCreateUninitNumericMatrix(mwSize m, mwSize n, mxClassID classid,
                                     mxComplexity complexity);
// Zero-filled, of any numeric class; complex only for double.
mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classid, mxComplexity complexity);
void mxDestroyArray(mxArray* a);

// Text: char arrays hold one 16-bit code per element.
bool mxIsChar(const mxArray* a);
// Copies the text (codes below 256) into buf, NUL-terminated; returns 1 when it does not fit.
int mxGetString(const mxArray* a, char* buf, mwSize buflen);
mxArray* mxCreateString(const char* text);
mxArray* mxCreateDoubleScalar(double value);
mxArray* mxCreateLogicalScalar(bool value);

// Structs: mxSetField hands the value to the struct, which destroys it with itself.
bool mxIsStruct(const mxArray* a);
mxArray* mxCreateStructMatrix_730(mwSize m, mwSize n, int nfields, const char** fieldnames);
void mxSetField(mxArray* a, mwIndex index, const char* fieldname, mxArray* value);
mxArray* mxGetField(const mxArray* a, mwIndex index, const char* fieldname);
int mxGetNumberOfFields(const mxArray* a);
const char* mxGetFieldNameByNumber(const mxArray* a, int number);

[[noreturn]] void mexErrMsgTxt(const char* message);
[[noreturn]] void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...)
    SIGMEX_PRINTF_LIKE(2, 3);
int mexPrintf(const char* format, ...) SIGMEX_PRINTF_LIKE(1, 2);
void mexWarnMsgIdAndTxt(const char* identifier, const char* format, ...) SIGMEX_PRINTF_LIKE(2, 3);

// Every module exports exactly this.
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
}

#define mxCreateDoubleMatrix mxCreateDoubleMatrix_700
#define mxCreateStructMatrix mxCreateStructMatrix_730

#endif
