#pragma once

/** A component that can stop drawing while it stays in its place. */
class Presentable
{
public:
    virtual ~Presentable() = default;

    virtual void setHidden(bool shouldHide) { hidden = shouldHide; }
    bool isHidden() const { return hidden; }

private:
    bool hidden = false;
};
