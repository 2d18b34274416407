#ifndef VRK2TOV_PRETOLVAN_H
#define VRK2TOV_PRETOLVAN_H

// The converter and its readers, in one include: the converter
// (conversion.h: annotated file to clause lists to clause XML), the clause
// XML reader (lectureXML.h) and the aligned-word locator (localisation.h).
// Each header says what it is for and in which order its calls go.

#include "conversion.h"
#include "lectureXML.h"
#include "localisation.h"

#endif
