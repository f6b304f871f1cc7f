#pragma once

#include <boost/signals2/connection.hpp>

#include <vector>

/** The connections by which a lower layer reaches a higher one. They last as long as this object. */
class Wiring
{
public:
    /** Create it after the main component and before the message loop runs. */
    Wiring();

private:
    void connectWorkflow();

    std::vector<boost::signals2::scoped_connection> connections;
};
