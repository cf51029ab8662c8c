// Everything a module gateway shares with the others.
#ifndef SIGMEX_GATEWAY_H
#define SIGMEX_GATEWAY_H

#include "sigmex_gateway/arrays.h"
#include "sigmex_gateway/classes.h"
#include "sigmex_gateway/counts.h"
#include "sigmex_gateway/depth.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/first_column.h"
#include "sigmex_gateway/imaginary.h"
#include "sigmex_gateway/lengths.h"
#include "sigmex_gateway/mirror.h"
#include "sigmex_gateway/rounding.h"

#endif
