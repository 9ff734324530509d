// The document of the single-document arrangement. It holds nothing: the
// settings live in the unit's image and record, and settings files are read
// and written by the main form.
#pragma once

namespace velm {

class CDorvanDoc {};

}  // namespace velm
