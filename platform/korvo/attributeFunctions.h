// The framework's own function for each attribute and operation, named like the export that calls it: `get186C` reads
// attribute 0x186C, `set186C` writes it and `reset186C` restores its default. One header for each class of attributes.
//
// Every one of them does nothing when the status already holds an error. A getter writes its value only when it
// succeeds. The functions of a task's attributes need the task's lock, and refuse a NULL or destroyed task with
// -200604 without touching it. An attribute that its owner lacks is -200452.
#pragma once

#include <korvo/attributeFunctions/buffer.h>
