#pragma once

#include <boost/signals2/connection.hpp>

#include <vector>

/** The connections by which a lower layer reaches a higher one. They last as long as this object.
    Create it after the main component, and delete it before.
*/
class Wiring
{
public:
    Wiring();

private:
    void connectDataHub();
    void connectWorkflow();

    std::vector<boost::signals2::scoped_connection> connections;
};
