#pragma once

/** Something that belongs to one of the project's channels. */
class IChannel
{
public:
    virtual ~IChannel() = default;

    virtual unsigned getChannel() const = 0;
};
