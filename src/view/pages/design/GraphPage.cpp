#include "GraphPage.h"

GraphPage::GraphPage() : WorkPage(PageKind::filterDesign, "Filter Design", ImageId::graph) {}

void GraphPage::initContent() {}
