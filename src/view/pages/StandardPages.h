#pragma once

#include "view/workflow/WorkPage.h"

/** This edition's pages, in workflow order. */
std::vector<PageFactory> standardPages();
