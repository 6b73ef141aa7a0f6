import { describe, expect, it } from 'vitest';
import { blockBox, blockDensity } from './blockGeometry';
import { laneLayout } from './blockLanes';

const layout = (blocks: [string, number, number][]) =>
  Object.fromEntries([...laneLayout(blocks.map(([id, start, end]) => ({ id, start, end })))].map(([id, place]) => [id, `${place.offset}+${place.span}/${place.columns}`]));

describe('lanes of overlapping blocks', () => {
  it.each<[string, [string, number, number][], Record<string, string>]>([
    ['one block fills its column', [['a', 60, 120]], { a: '0+1/1' }],
    ['back to back blocks do not overlap', [['a', 60, 120], ['b', 120, 180]], { a: '0+1/1', b: '0+1/1' }],
    ['two overlapping share halves', [['a', 60, 120], ['b', 90, 150]], { a: '0+1/2', b: '1+1/2' }],
    ['a chain is one cluster, a freed lane is reused', [['a', 0, 60], ['b', 30, 90], ['c', 60, 120]], { a: '0+1/2', b: '1+1/2', c: '0+1/2' }],
    ['clusters of two and three split by their least common multiple', [['a', 0, 60], ['b', 30, 90], ['c', 200, 260], ['d', 210, 270], ['e', 220, 280]],
      { a: '0+3/6', b: '3+3/6', c: '0+2/6', d: '2+2/6', e: '4+2/6' }],
    ['equal starts sort by end', [['long', 60, 180], ['short', 60, 90]], { short: '0+1/2', long: '1+1/2' }],
  ])('%s', (_, blocks, expected) => {
    expect(layout(blocks)).toEqual(expected);
  });
});

describe('block geometry', () => {
  it.each([[10, 1], [24, 1], [25, 2], [44, 2], [45, 3], [240, 3]])('a %i-minute visit has %i line(s)', (minutes, lines) => {
    expect(blockDensity(minutes)).toBe(lines);
  });

  it.each<[string, number, number, { top: number; height: number }]>([
    ['96 pixels an hour from the window’s start', 540, 600, { top: 96, height: 96 }],
    ['cut to the window at both ends', 420, 1440, { top: 0, height: 1152 }],
    ['at least a minute tall', 600, 600, { top: 192, height: 1.6 }],
  ])('%s', (_, start, end, box) => {
    expect(blockBox(start, end, { start: 480, end: 1200 })).toEqual(box);
  });
});
