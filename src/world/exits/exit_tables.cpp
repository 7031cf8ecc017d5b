// The exit hints and exit rules of every room, the source of truth for the compass and for
// every move, checked here when this file is compiled.

#include <array>
#include <span>
#include <string_view>

#include "world/areas.h"
#include "world/exits.h"

namespace world::exits {

namespace {

// The exit hint of each room, by room number (entry 0 stands for no room): the directions
// that the compass shows. It is a table of its own: a move follows the exit rules alone.
constexpr std::array<std::string_view, kRoomCount + 1> kExitHints = {
    "",  // no room 0
    // Village of Kelvorin
    "NORTH",                  // 1
    "NORTH, SOUTH, OR EAST",  // 2
    "EAST OR WEST",           // 3
    "EAST OR WEST",           // 4
    "WEST OR NORTH",          // 5
    "NORTH, SOUTH, OR EAST",  // 6
    "WEST",                   // 7
    "NORTH, SOUTH, OR WEST",  // 8
    "EAST",                   // 9
    "NORTH, SOUTH, OR EAST",  // 10
    "WEST",                   // 11
    "NORTH OR SOUTH",         // 12
    "SOUTH",                  // 13
    "NORTH OR SOUTH",         // 14
    "NORTH, SOUTH, OR WEST",  // 15
    "EAST OR WEST",           // 16
    "EAST OR SOUTH",          // 17
    "WEST OR NORTH",          // 18
    "EAST",                   // 19
    "NORTH OR SOUTH",         // 20
    "EAST, WEST, OR SOUTH",   // 21
    "NORTH OR WEST",          // 22
    "NORTH OR SOUTH",         // 23
    "EAST OR SOUTH",          // 24
    "NORTH OR WEST",          // 25
    "NORTH OR SOUTH",         // 26
    "EAST OR SOUTH",          // 27
    "EAST OR WEST",           // 28
    "NORTH OR EAST",          // 29
    "NORTH, SOUTH, OR WEST",  // 30
    "EAST OR WEST",           // 31
    "EAST OR WEST",           // 32
    "NORTH OR SOUTH",         // 33
    "WEST OR SOUTH",          // 34
    "NORTH OR EAST",          // 35
    "NORTH OR SOUTH",         // 36
    "EAST OR SOUTH",          // 37
    "EAST OR WEST",           // 38
    "NORTH OR WEST",          // 39
    "EAST OR SOUTH",          // 40
    "EAST OR WEST",           // 41
    "NORTH OR WEST",          // 42
    "NORTH OR SOUTH",         // 43
    "NORTH OR SOUTH",         // 44
    "NORTH OR SOUTH",         // 45
    "NORTH OR SOUTH",         // 46
    // Cazzamek Cave
    "EAST OR WEST",                 // 47
    "WEST OR SOUTH",                // 48
    "NORTH OR EAST",                // 49
    "EAST OR WEST",                 // 50
    "WEST OR SOUTH",                // 51
    "NORTH OR EAST",                // 52
    "EAST OR WEST",                 // 53
    "NORTH, EAST, OR WEST",         // 54
    "EAST OR WEST",                 // 55
    "WEST",                         // 56
    "NORTH OR SOUTH",               // 57
    "NORTH OR SOUTH",               // 58
    "NORTH, SOUTH, OR EAST",        // 59
    "EAST OR WEST",                 // 60
    "WEST",                         // 61
    "WEST OR SOUTH",                // 62
    "NORTH OR EAST",                // 63
    "NORTH OR SOUTH",               // 64
    "SOUTH OR EAST",                // 65
    "NORTH OR WEST",                // 66
    "NORTH OR SOUTH",               // 67
    "EAST, WEST, OR SOUTH",         // 68
    "SOUTH OR WEST",                // 69
    "NORTH, SOUTH, OR EAST",        // 70
    "WEST",                         // 71
    "NORTH",                        // 72
    "EAST OR WEST",                 // 73
    "EAST OR WEST",                 // 74
    "NORTH OR EAST",                // 75
    "NORTH OR SOUTH",               // 76
    "NORTH, SOUTH, EAST, OR WEST",  // 77
    "EAST",                         // 78
    "NORTH OR SOUTH",               // 79
    "SOUTH",                        // 80
    "EAST OR WEST",                 // 81
    "NORTH OR WEST",                // 82
    "EAST OR SOUTH",                // 83
    "NORTH OR WEST",                // 84
    "NORTH OR SOUTH",               // 85
    "NORTH, SOUTH, OR EAST",        // 86
    "WEST",                         // 87
    "WEST OR SOUTH",                // 88
    "NORTH OR EAST",                // 89
    // Temple of Solace
    "NORTH OR SOUTH",        // 90
    "NORTH OR SOUTH",        // 91
    "SOUTH OR WEST",         // 92
    "EAST OR SOUTH",         // 93
    "NORTH OR WEST",         // 94
    "EAST OR WEST",          // 95
    "EAST OR WEST",          // 96
    "NORTH OR EAST",         // 97
    "NORTH OR SOUTH",        // 98
    "NORTH OR SOUTH",        // 99
    "NORTH OR SOUTH",        // 100
    "WEST OR SOUTH",         // 101
    "EAST OR WEST",          // 102
    "NORTH, EAST, OR WEST",  // 103
    "EAST OR SOUTH",         // 104
    "NORTH OR SOUTH",        // 105
    "NORTH OR SOUTH",        // 106
    "NORTH OR EAST",         // 107
    "WEST OR SOUTH",         // 108
    "NORTH OR EAST",         // 109
    "WEST",                  // 110
    "NORTH OR SOUTH",        // 111
    "SOUTH",                 // 112
    // The Cemetery
    "EAST OR WEST",                 // 113
    "EAST OR WEST",                 // 114
    "EAST, WEST, OR SOUTH",         // 115
    "NORTH OR SOUTH",               // 116
    "NORTH OR EAST",                // 117
    "WEST OR SOUTH",                // 118
    "NORTH OR EAST",                // 119
    "WEST OR SOUTH",                // 120
    "NORTH OR SOUTH",               // 121
    "NORTH, SOUTH, OR WEST",        // 122
    "EAST OR SOUTH",                // 123
    "NORTH, SOUTH, OR EAST",        // 124
    "NORTH OR WEST",                // 125
    "NORTH",                        // 126
    "NORTH, SOUTH, EAST, OR WEST",  // 127
    "NORTH OR SOUTH",               // 128
    "NORTH OR WEST",                // 129
    "EAST OR SOUTH",                // 130
    "NORTH OR WEST",                // 131
    "EAST OR SOUTH",                // 132
    "NORTH OR SOUTH",               // 133
    "NORTH, SOUTH, OR EAST",        // 134
    "WEST OR SOUTH",                // 135
    "NORTH, SOUTH, OR WEST",        // 136
    "NORTH OR EAST",                // 137
    "NORTH",                        // 138
    "NORTH OR SOUTH",               // 139
    "WEST OR SOUTH",                // 140
    "NORTH OR EAST",                // 141
    "SOUTH",                        // 142
    "WEST OR SOUTH",                // 143
    "NORTH OR SOUTH",               // 144
    "NORTH OR EAST",                // 145
    "EAST OR WEST",                 // 146
    "NORTH OR WEST",                // 147
    "NORTH OR SOUTH",               // 148
    "NORTH, SOUTH, OR WEST",        // 149
    "NORTH OR EAST",                // 150
    "SOUTH",                        // 151
    "NORTH OR SOUTH",               // 152
    "WEST OR SOUTH",                // 153
    "NORTH OR EAST",                // 154
    "WEST OR SOUTH",                // 155
    "EAST OR WEST",                 // 156
    "EAST, WEST, OR SOUTH",         // 157
    "NORTH",                        // 158
    "EAST OR WEST",                 // 159
    "EAST OR SOUTH",                // 160
    "NORTH OR SOUTH",               // 161
    "NORTH, SOUTH, OR WEST",        // 162
    "EAST OR WEST",                 // 163
    "EAST",                         // 164
    "NORTH OR SOUTH",               // 165
    "NORTH, SOUTH, OR EAST",        // 166
    "EAST OR WEST",                 // 167
    "NORTH, SOUTH, OR WEST",        // 168
    "NORTH OR EAST",                // 169
    "EAST OR WEST",                 // 170
    "EAST OR WEST",                 // 171
    "EAST OR SOUTH",                // 172
    "NORTH OR SOUTH",               // 173
    "NORTH OR SOUTH",               // 174
    "NORTH",                        // 175
    // The King's Castle
    "NORTH OR SOUTH",               // 176
    "NORTH OR SOUTH",               // 177
    "NORTH, SOUTH, EAST, OR WEST",  // 178
    "SOUTH",                        // 179
    "NORTH OR WEST",                // 180
    "NORTH OR SOUTH",               // 181
    "NORTH OR SOUTH",               // 182
    "NORTH OR SOUTH",               // 183
    "NORTH OR SOUTH",               // 184
    "NORTH, SOUTH, OR WEST",        // 185
    "EAST OR WEST",                 // 186
    "NORTH, SOUTH, OR EAST",        // 187
    "WEST OR SOUTH",                // 188
    "EAST OR WEST",                 // 189
    "EAST OR SOUTH",                // 190
    "NORTH OR SOUTH",               // 191
    "NORTH OR EAST",                // 192
    "EAST OR WEST",                 // 193
    "NORTH, SOUTH, OR WEST",        // 194
    "NORTH OR SOUTH",               // 195
    "NORTH OR SOUTH",               // 196
    "NORTH OR SOUTH",               // 197
    "NORTH OR EAST",                // 198
    "NORTH OR SOUTH",               // 199
    "SOUTH, EAST, OR WEST",         // 200
    "WEST OR SOUTH",                // 201
    "NORTH OR SOUTH",               // 202
    "NORTH OR SOUTH",               // 203
    "NORTH OR EAST",                // 204
    "WEST",                         // 205
    "NORTH OR EAST",                // 206
    "NORTH, SOUTH, OR WEST",        // 207
    "SOUTH OR EAST",                // 208
    "NORTH OR WEST",                // 209
    "NORTH OR SOUTH",               // 210
    "EAST OR SOUTH",                // 211
    "EAST OR WEST",                 // 212
    "NORTH OR WEST",                // 213
    "NORTH OR SOUTH",               // 214
    "EAST OR WEST",                 // 215
    "EAST OR WEST",                 // 216
    "NORTH OR EAST",                // 217
    "NORTH OR SOUTH",               // 218
    "WEST OR SOUTH",                // 219
    "EAST OR WEST",                 // 220
    "EAST OR WEST",                 // 221
    // The Tower
    "NORTH OR SOUTH",         // 222
    "EAST OR SOUTH",          // 223
    "NORTH, EAST, OR WEST",   // 224
    "EAST OR WEST",           // 225
    "NORTH, EAST, OR WEST",   // 226
    "EAST OR WEST",           // 227
    "NORTH OR WEST",          // 228
    "EAST OR SOUTH",          // 229
    "NORTH OR WEST",          // 230
    "NORTH OR SOUTH",         // 231
    "NORTH OR SOUTH",         // 232
    "SOUTH OR WEST",          // 233
    "EAST OR WEST",           // 234
    "EAST OR WEST",           // 235
    "SOUTH, EAST, OR WEST",   // 236
    "NORTH OR SOUTH",         // 237
    "NORTH, SOUTH, OR WEST",  // 238
    "NORTH OR SOUTH",         // 239
    "EAST OR WEST",           // 240
    "EAST OR SOUTH",          // 241
    "NORTH OR SOUTH",         // 242
    "NORTH OR EAST",          // 243
    "NORTH OR SOUTH",         // 244
    "NORTH OR SOUTH",         // 245
    "NORTH, SOUTH, OR EAST",  // 246
    "EAST OR WEST",           // 247
    "NORTH OR WEST",          // 248
    "NORTH OR SOUTH",         // 249
    "WEST OR SOUTH",          // 250
    "EAST OR WEST",           // 251
    "EAST OR SOUTH",          // 252
    "NORTH OR SOUTH",         // 253
    // Maze level one
    "EAST OR WEST",           // 254
    "EAST OR WEST",           // 255
    "EAST OR WEST",           // 256
    "NORTH OR EAST",          // 257
    "NORTH OR SOUTH",         // 258
    "EAST, WEST, OR SOUTH",   // 259
    "EAST OR WEST",           // 260
    "NORTH OR WEST",          // 261
    "NORTH OR SOUTH",         // 262
    "SOUTH OR EAST",          // 263
    "NORTH OR WEST",          // 264
    "NORTH OR SOUTH",         // 265
    "NORTH OR SOUTH",         // 266
    "NORTH OR SOUTH",         // 267
    "NORTH, SOUTH, OR WEST",  // 268
    "NORTH OR EAST",          // 269
    "NORTH, SOUTH, OR EAST",  // 270
    "NORTH, SOUTH, OR WEST",  // 271
    "NORTH, SOUTH, OR WEST",  // 272
    "SOUTH OR EAST",          // 273
    "NORTH OR SOUTH",         // 274
    "NORTH OR SOUTH",         // 275
    "NORTH OR SOUTH",         // 276
    "EAST OR SOUTH",          // 277
    "EAST OR WEST",           // 278
    "EAST OR WEST",           // 279
    "EAST OR WEST",           // 280
    "WEST OR SOUTH",          // 281
    "NORTH OR SOUTH",         // 282
    "NORTH OR EAST",          // 283
    "NORTH, EAST, OR WEST",   // 284
    "NORTH OR SOUTH",         // 285
    "NORTH OR SOUTH",         // 286
    "EAST OR SOUTH",          // 287
    "EAST OR WEST",           // 288
    "WEST OR SOUTH",          // 289
    "NORTH OR EAST",          // 290
    "WEST OR SOUTH",          // 291
    "NORTH OR SOUTH",         // 292
    "NORTH OR WEST",          // 293
    "EAST OR WEST",           // 294
    "EAST, WEST, OR SOUTH",   // 295
    "NORTH OR SOUTH",         // 296
    "NORTH, EAST, OR WEST",   // 297
    "WEST",                   // 298
    "EAST",                   // 299
    "EAST OR WEST",           // 300
    "EAST OR SOUTH",          // 301
    "NORTH OR SOUTH",         // 302
    "NORTH OR WEST",          // 303
    "EAST OR WEST",           // 304
    "NORTH OR EAST",          // 305
    "NORTH OR SOUTH",         // 306
    "NORTH, SOUTH, OR WEST",  // 307
    "EAST",                   // 308
    "EAST OR SOUTH",          // 309
    "NORTH, EAST, OR WEST",   // 310
    "EAST OR WEST",           // 311
    "NORTH OR WEST",          // 312
    "EAST OR SOUTH",          // 313
    "EAST OR WEST",           // 314
    "NORTH OR WEST",          // 315
    "SOUTH OR EAST",          // 316
    "NORTH OR WEST",          // 317
    "NORTH OR SOUTH",         // 318
    "WEST OR SOUTH",          // 319
    "NORTH OR EAST",          // 320
    "NORTH OR SOUTH",         // 321
    "NORTH, SOUTH, OR WEST",  // 322
    "EAST OR WEST",           // 323
    "EAST, WEST, OR SOUTH",   // 324
    "NORTH OR SOUTH",         // 325
    "NORTH OR WEST",          // 326
    "EAST OR SOUTH",          // 327
    "NORTH OR WEST",          // 328
    "EAST OR SOUTH",          // 329
    "NORTH OR SOUTH",         // 330
    "NORTH OR SOUTH",         // 331
    "EAST OR WEST",           // 332
    "EAST OR WEST",           // 333
    "NORTH OR EAST",          // 334
    "NORTH OR SOUTH",         // 335
    "EAST OR SOUTH",          // 336
    "NORTH OR WEST",          // 337
    "EAST OR SOUTH",          // 338
    "EAST OR WEST",           // 339
    "EAST OR WEST",           // 340
    "WEST OR SOUTH",          // 341
    "NORTH OR EAST",          // 342
    "EAST, WEST, OR SOUTH",   // 343
    "NORTH OR SOUTH",         // 344
    "NORTH OR WEST",          // 345
    "NORTH OR SOUTH",         // 346
    "NORTH OR SOUTH",         // 347
    "NORTH OR SOUTH",         // 348
    "NORTH, SOUTH, OR WEST",  // 349
    "NORTH, SOUTH, OR EAST",  // 350
    "NORTH OR SOUTH",         // 351
    "NORTH OR SOUTH",         // 352
    "NORTH OR SOUTH",         // 353
    "NORTH OR SOUTH",         // 354
    "NORTH OR SOUTH",         // 355
    "NORTH OR EAST",          // 356
    "NORTH OR WEST",          // 357
    "NORTH",                  // 358
    "WEST OR SOUTH",          // 359
    "NORTH, SOUTH, OR EAST",  // 360
    "WEST OR SOUTH",          // 361
    "EAST",                   // 362
    "EAST, WEST, OR SOUTH",   // 363
    "NORTH OR WEST",          // 364
    "WEST OR SOUTH",          // 365
    "NORTH OR EAST",          // 366
    "NORTH",                  // 367
    "EAST OR SOUTH",          // 368
    "EAST, WEST, OR SOUTH",   // 369
    "WEST",                   // 370
    "WEST OR SOUTH",          // 371
    "EAST OR WEST",           // 372
    "EAST OR SOUTH",          // 373
    "NORTH OR EAST",          // 374
    "SOUTH OR WEST",          // 375
    "NORTH OR SOUTH",         // 376
    "NORTH",                  // 377
    "NORTH OR WEST",          // 378
    "EAST OR SOUTH",          // 379
    "NORTH OR SOUTH",         // 380
    "EAST OR SOUTH",          // 381
    "WEST OR SOUTH",          // 382
    "NORTH OR EAST",          // 383
    "NORTH OR WEST",          // 384
    "NORTH OR EAST",          // 385
    // Maze level two
    "NORTH, SOUTH, EAST, OR WEST",  // 386
    "EAST OR WEST",                 // 387
    "NORTH OR EAST",                // 388
    "EAST OR SOUTH",                // 389
    "EAST OR WEST",                 // 390
    "NORTH, SOUTH, OR WEST",        // 391
    "NORTH OR SOUTH",               // 392
    "NORTH, SOUTH, OR WEST",        // 393
    "NORTH OR EAST",                // 394
    "NORTH, SOUTH, OR EAST",        // 395
    "NORTH, SOUTH, OR WEST",        // 396
    "WEST OR SOUTH",                // 397
    "NORTH",                        // 398
    "NORTH OR SOUTH",               // 399
    "NORTH, SOUTH, OR WEST",        // 400
    "EAST OR WEST",                 // 401
    "EAST OR SOUTH",                // 402
    "NORTH OR SOUTH",               // 403
    "NORTH, SOUTH, OR WEST",        // 404
    "NORTH OR EAST",                // 405
    "EAST, WEST, OR SOUTH",         // 406
    "EAST OR WEST",                 // 407
    "EAST OR WEST",                 // 408
    "EAST OR WEST",                 // 409
    "WEST",                         // 410
    "EAST OR SOUTH",                // 411
    "EAST OR WEST",                 // 412
    "WEST OR NORTH",                // 413
    "NORTH OR SOUTH",               // 414
    "NORTH, SOUTH, OR EAST",        // 415
    "EAST OR WEST",                 // 416
    "NORTH, SOUTH, OR WEST",        // 417
    "NORTH OR EAST",                // 418
    "WEST OR SOUTH",                // 419
    "EAST OR WEST",                 // 420
    "EAST OR WEST",                 // 421
    "SOUTH OR EAST",                // 422
    "WEST OR NORTH",                // 423
    "EAST, WEST, OR SOUTH",         // 424
    "NORTH",                        // 425
    "WEST",                         // 426
    "EAST OR SOUTH",                // 427
    "NORTH OR SOUTH",               // 428
    "NORTH OR SOUTH",               // 429
    "NORTH OR EAST",                // 430
    "NORTH OR EAST",                // 431
    "NORTH OR SOUTH",               // 432
    "NORTH OR SOUTH",               // 433
    "EAST OR SOUTH",                // 434
    "EAST OR WEST",                 // 435
    "EAST OR WEST",                 // 436
    "EAST OR WEST",                 // 437
    "EAST OR WEST",                 // 438
    "WEST OR SOUTH",                // 439
    "NORTH OR EAST",                // 440
    "EAST OR WEST",                 // 441
    "WEST OR NORTH",                // 442
    "EAST",                         // 443
    "WEST OR NORTH",                // 444
    "NORTH, SOUTH, OR EAST",        // 445
    "EAST OR WEST",                 // 446
    "NORTH, SOUTH, OR WEST",        // 447
    "NORTH OR SOUTH",               // 448
    "NORTH OR SOUTH",               // 449
    "EAST, WEST, OR SOUTH",         // 450
    "EAST OR SOUTH",                // 451
    "NORTH, SOUTH, OR WEST",        // 452
    "NORTH OR WEST",                // 453
    "EAST OR SOUTH",                // 454
    "NORTH OR EAST",                // 455
    "SOUTH",                        // 456
    "EAST OR WEST",                 // 457
    "EAST OR WEST",                 // 458
    "WEST OR SOUTH",                // 459
    "NORTH OR SOUTH",               // 460
    "NORTH OR EAST",                // 461
    "EAST OR WEST",                 // 462
    "EAST, WEST, OR SOUTH",         // 463
    "NORTH OR SOUTH",               // 464
    "NORTH OR SOUTH",               // 465
    "NORTH, SOUTH, EAST, OR WEST",  // 466
    "EAST OR WEST",                 // 467
    "EAST",                         // 468
    "NORTH OR SOUTH",               // 469
    "NORTH, EAST, OR WEST",         // 470
    "WEST OR SOUTH",                // 471
    "NORTH OR SOUTH",               // 472
    "NORTH OR WEST",                // 473
    "EAST, WEST OR SOUTH",          // 474
    "NORTH OR EAST",                // 475
    "NORTH OR SOUTH",               // 476
    "EAST OR SOUTH",                // 477
    "NORTH OR WEST",                // 478
    "NORTH OR SOUTH",               // 479
    "NORTH OR SOUTH",               // 480
    "NORTH, SOUTH, EAST, OR WEST",  // 481
    "EAST OR WEST",                 // 482
    "NORTH OR WEST",                // 483
    "NORTH OR SOUTH",               // 484
    "WEST OR SOUTH",                // 485
    "EAST OR WEST",                 // 486
    "EAST OR SOUTH",                // 487
    "NORTH OR SOUTH",               // 488
    "EAST OR WEST",                 // 489
    // Maze level three
    "NORTH OR SOUTH",               // 490
    "NORTH OR EAST",                // 491
    "EAST OR WEST",                 // 492
    "SOUTH OR WEST",                // 493
    "NORTH OR SOUTH",               // 494
    "NORTH OR SOUTH",               // 495
    "NORTH OR WEST",                // 496
    "EAST OR WEST",                 // 497
    "EAST OR SOUTH",                // 498
    "NORTH OR SOUTH",               // 499
    "NORTH OR SOUTH",               // 500
    "NORTH OR EAST",                // 501
    "EAST, WEST, OR SOUTH",         // 502
    "NORTH OR WEST",                // 503
    "SOUTH",                        // 504
    "NORTH OR SOUTH",               // 505
    "NORTH, SOUTH, OR WEST",        // 506
    "EAST",                         // 507
    "NORTH OR EAST",                // 508
    "EAST OR WEST",                 // 509
    "WEST OR SOUTH",                // 510
    "NORTH OR SOUTH",               // 511
    "NORTH, EAST, OR WEST",         // 512
    "WEST",                         // 513
    "EAST OR SOUTH",                // 514
    "NORTH OR SOUTH",               // 515
    "NORTH OR WEST",                // 516
    "EAST OR WEST",                 // 517
    "NORTH, EAST, OR WEST",         // 518
    "WEST OR SOUTH",                // 519
    "NORTH, EAST, OR WEST",         // 520
    "EAST OR SOUTH",                // 521
    "EAST OR SOUTH",                // 522
    "NORTH OR SOUTH",               // 523
    "NORTH OR EAST",                // 524
    "EAST, WEST, OR SOUTH",         // 525
    "EAST OR WEST",                 // 526
    "WEST",                         // 527
    "NORTH OR SOUTH",               // 528
    "NORTH OR EAST",                // 529
    "WEST OR SOUTH",                // 530
    "NORTH, SOUTH, OR EAST",        // 531
    "EAST OR WEST",                 // 532
    "NORTH, SOUTH, OR WEST",        // 533
    "SOUTH",                        // 534
    "NORTH OR SOUTH",               // 535
    "NORTH, EAST, OR WEST",         // 536
    "EAST OR WEST",                 // 537
    "NORTH, SOUTH, OR EAST",        // 538
    "NORTH OR SOUTH",               // 539
    "NORTH",                        // 540
    "EAST, WEST, OR SOUTH",         // 541
    "WEST",                         // 542
    "NORTH OR SOUTH",               // 543
    "NORTH OR SOUTH",               // 544
    "NORTH OR WEST",                // 545
    "EAST, WEST, OR SOUTH",         // 546
    "EAST",                         // 547
    "NORTH OR SOUTH",               // 548
    "NORTH, SOUTH, EAST, OR WEST",  // 549
    "WEST",                         // 550
    "EAST",                         // 551
    "NORTH OR SOUTH",               // 552
    "NORTH, SOUTH, EAST, OR WEST",  // 553
    "EAST",                         // 554
    "WEST",                         // 555
    "NORTH OR SOUTH",               // 556
    // Maze level four (a grid of 16 rows by 8 columns)
    "EAST",                         // 557
    "EAST OR WEST",                 // 558
    "EAST OR WEST",                 // 559
    "NORTH, SOUTH, EAST, OR WEST",  // 560
    "WEST",                         // 561
    "SOUTH",                        // 562
    "EAST",                         // 563
    "WEST OR SOUTH",                // 564
    "EAST",                         // 565
    "EAST, WEST, OR SOUTH",         // 566
    "EAST OR WEST",                 // 567
    "NORTH, SOUTH, EAST, OR WEST",  // 568
    "WEST OR SOUTH",                // 569
    "NORTH OR EAST",                // 570
    "EAST OR WEST",                 // 571
    "NORTH, SOUTH, OR WEST",        // 572
    "SOUTH",                        // 573
    "NORTH OR EAST",                // 574
    "WEST OR SOUTH",                // 575
    "NORTH",                        // 576
    "NORTH, SOUTH, OR EAST",        // 577
    "EAST, WEST, OR SOUTH",         // 578
    "WEST",                         // 579
    "NORTH",                        // 580
    "NORTH, SOUTH, OR EAST",        // 581
    "EAST OR WEST",                 // 582
    "NORTH OR WEST",                // 583
    "EAST OR SOUTH",                // 584
    "NORTH, EAST, OR WEST",         // 585
    "NORTH OR WEST",                // 586
    "EAST OR SOUTH",                // 587
    "WEST OR SOUTH",                // 588
    "NORTH OR EAST",                // 589
    "EAST OR WEST",                 // 590
    "WEST",                         // 591
    "NORTH, SOUTH, OR EAST",        // 592
    "WEST OR SOUTH",                // 593
    "EAST OR SOUTH",                // 594
    "NORTH OR WEST",                // 595
    "NORTH OR SOUTH",               // 596
    "EAST OR SOUTH",                // 597
    "EAST, WEST, OR SOUTH",         // 598
    "WEST",                         // 599
    "NORTH",                        // 600
    "NORTH, SOUTH, OR EAST",        // 601
    "NORTH OR WEST",                // 602
    "EAST OR SOUTH",                // 603
    "WEST OR NORTH",                // 604
    "NORTH OR SOUTH",               // 605
    "NORTH OR EAST",                // 606
    "WEST OR SOUTH",                // 607
    "SOUTH OR EAST",                // 608
    "NORTH, SOUTH, EAST, OR WEST",  // 609
    "WEST",                         // 610
    "NORTH OR EAST",                // 611
    "WEST OR SOUTH",                // 612
    "NORTH, SOUTH, OR EAST",        // 613
    "WEST",                         // 614
    "NORTH OR SOUTH",               // 615
    "NORTH OR SOUTH",               // 616
    "NORTH OR SOUTH",               // 617
    "EAST OR SOUTH",                // 618
    "WEST OR SOUTH",                // 619
    "NORTH OR SOUTH",               // 620
    "NORTH OR SOUTH",               // 621
    "EAST OR SOUTH",                // 622
    "NORTH, SOUTH, OR WEST",        // 623
    "NORTH, SOUTH, OR EAST",        // 624
    "EAST, WEST, OR NORTH",         // 625
    "NORTH OR WEST",                // 626
    "NORTH OR EAST",                // 627
    "NORTH OR WEST",                // 628
    "NORTH, SOUTH, OR EAST",        // 629
    "WEST OR NORTH",                // 630
    "NORTH OR EAST",                // 631
    "NORTH, EAST, OR WEST",         // 632
    "SOUTH, EAST, OR WEST",         // 633
    "EAST OR WEST",                 // 634
    "WEST OR SOUTH",                // 635
    "SOUTH",                        // 636
    "NORTH OR EAST",                // 637
    "WEST OR SOUTH",                // 638
    "EAST",                         // 639
    "WEST, EAST, OR SOUTH",         // 640
    "NORTH, SOUTH, EAST, OR WEST",  // 641
    "EAST OR WEST",                 // 642
    "NORTH, SOUTH, EAST, OR WEST",  // 643
    "NORTH OR WEST",                // 644
    "EAST",                         // 645
    "NORTH, SOUTH, EAST, OR WEST",  // 646
    "WEST OR SOUTH",                // 647
    "NORTH OR EAST",                // 648
    "NORTH, SOUTH, OR WEST",        // 649
    "WEST OR SOUTH",                // 650
    "NORTH OR EAST",                // 651
    "WEST OR SOUTH",                // 652
    "EAST OR SOUTH",                // 653
    "NORTH OR WEST",                // 654
    "NORTH OR SOUTH",               // 655
    "EAST OR SOUTH",                // 656
    "NORTH OR WEST",                // 657
    "NORTH OR SOUTH",               // 658
    "EAST OR SOUTH",                // 659
    "NORTH, SOUTH, OR WEST",        // 660
    "NORTH OR SOUTH",               // 661
    "EAST OR SOUTH",                // 662
    "NORTH OR WEST",                // 663
    "NORTH OR EAST",                // 664
    "WEST OR SOUTH",                // 665
    "NORTH OR EAST",                // 666
    "NORTH, SOUTH, OR WEST",        // 667
    "NORTH",                        // 668
    "NORTH",                        // 669
    "NORTH, SOUTH, OR EAST",        // 670
    "WEST OR SOUTH",                // 671
    "EAST OR SOUTH",                // 672
    "NORTH OR WEST",                // 673
    "SOUTH OR EAST",                // 674
    "EAST, WEST, OR NORTH",         // 675
    "WEST OR SOUTH",                // 676
    "EAST",                         // 677
    "NORTH OR WEST",                // 678
    "NORTH",                        // 679
    "NORTH OR SOUTH",               // 680
    "EAST",                         // 681
    "NORTH, EAST, OR WEST",         // 682
    "WEST",                         // 683
    "NORTH",                        // 684
    // Maze level five
    "NORTH OR SOUTH",         // 685
    "NORTH OR EAST",          // 686
    "EAST, WEST, OR SOUTH",   // 687
    "WEST",                   // 688
    "NORTH OR SOUTH",         // 689
    "NORTH, SOUTH, OR WEST",  // 690
    "NORTH OR EAST",          // 691
    "EAST OR WEST",           // 692
    "WEST OR SOUTH",          // 693
    "NORTH OR EAST",          // 694
    "WEST",                   // 695
    "EAST OR WEST",           // 696
    "EAST OR SOUTH",          // 697
    "NORTH OR SOUTH",         // 698
    "NORTH, SOUTH, OR WEST",  // 699
    "EAST",                   // 700
    "NORTH OR SOUTH",         // 701
    "NORTH OR EAST",          // 702
    "WEST OR SOUTH",          // 703
    "NORTH OR SOUTH",         // 704
    "NORTH OR EAST",          // 705
    "EAST, WEST, OR SOUTH",   // 706
    "NORTH OR WEST",          // 707
    "SOUTH",                  // 708
    "NORTH OR SOUTH",         // 709
    "NORTH OR WEST",          // 710
    "EAST OR SOUTH",          // 711
    "NORTH, SOUTH, OR WEST",  // 712
    "EAST",                   // 713
    "NORTH OR EAST",          // 714
    "WEST OR SOUTH",          // 715
    "NORTH OR SOUTH",         // 716
    "NORTH OR SOUTH",         // 717
    "NORTH OR SOUTH",         // 718
};

// The north rules, in room order.
// clang-format off
constexpr ExitRule northRules[] = {
    // Village of Kelvorin
    {1, 2}, {2, 14}, {5, 6}, {6, 8}, {8, 10}, {10, 12}, {12, 13}, {14, 15},
    {15, 20}, {18, 17}, {20, 21}, {22, 23}, {23, 24}, {25, 26}, {26, 27}, {29, 30},
    {30, 33}, {33, 34}, {35, 36}, {36, 37}, {39, 40}, {42, 43}, {43, 44}, {44, 45},
    {45, 46}, {46, 176},
    // Cazzamek Cave
    {49, 48}, {52, 51}, {54, 57}, {57, 58}, {58, 59}, {59, 62}, {63, 64}, {64, 65},
    {66, 67}, {67, 68}, {70, 69}, {72, 70}, {75, 76}, {76, 77}, {77, 79}, {79, 80},
    {82, 83}, {84, 85}, {85, 86}, {86, 88}, {89, 90},
    // Temple of Solace
    {90, 91}, {91, 92}, {94, 93}, {97, 98}, {98, 99}, {99, 100}, {100, 101}, {103, 111},
    {105, 104}, {106, 105}, {107, 106}, {109, 108}, {111, 112},
    // The Cemetery
    {116, 115}, {117, 116}, {119, 118}, {121, 120}, {122, 121}, {124, 123}, {125, 122}, {126, 124},
    {127, 139}, {128, 127}, {129, 128}, {131, 130}, {133, 132}, {134, 133}, {136, 135}, {137, 134},
    {138, 136}, {139, 140}, {141, 142}, {144, 143}, {145, 144}, {147, 148}, {148, 149}, {149, 152},
    {150, 151}, {152, 153}, {154, 155}, {158, 157}, {161, 160}, {162, 161}, {165, 162}, {166, 165},
    {168, 166}, {169, 168}, {173, 172}, {174, 173}, {175, 174},
    // The King's Castle
    {176, 177}, {177, 178}, {178, 179}, {180, 181}, {181, 182}, {182, 183}, {183, 184}, {184, 185},
    {185, 199}, {187, 188}, {191, 190}, {192, 191}, {194, 187}, {195, 194}, {196, 195}, {197, 196},
    {198, 197}, {199, 200}, {202, 201}, {203, 202}, {204, 203}, {206, 207}, {207, 208}, {209, 210},
    {210, 211}, {213, 214}, {214, 222}, {217, 218}, {218, 219},
    // The Tower
    {222, 223}, {224, 242}, {226, 239}, {228, 229}, {230, 231}, {231, 232}, {232, 233}, {237, 236},
    {238, 237}, {239, 238}, {242, 241}, {243, 244}, {244, 245}, {245, 246}, {246, 253}, {248, 249},
    {249, 250}, {253, 252},
    // Maze level one
    {257, 258}, {258, 259}, {261, 262}, {262, 263}, {264, 265}, {265, 266}, {266, 267}, {267, 268},
    {268, 271}, {269, 270}, {270, 273}, {271, 272}, {272, 274}, {274, 275}, {275, 276}, {276, 277},
    {282, 281}, {283, 282}, {284, 285}, {285, 286}, {286, 287}, {290, 289}, {292, 291}, {293, 292},
    {296, 295}, {297, 296}, {302, 301}, {303, 302}, {305, 306}, {306, 307}, {307, 309}, {310, 331},
    {312, 313}, {315, 316}, {317, 318}, {318, 319}, {320, 321}, {321, 322}, {322, 344}, {325, 324},
    {326, 325}, {328, 327}, {330, 329}, {331, 330}, {334, 335}, {335, 336}, {337, 338}, {342, 341},
    {344, 343}, {345, 346}, {346, 347}, {347, 348}, {348, 349}, {349, 350}, {350, 351}, {351, 352},
    {352, 353}, {353, 354}, {354, 355}, {355, 386}, {356, 361}, {357, 360}, {358, 359}, {360, 363},
    {364, 365}, {366, 369}, {367, 368}, {374, 373}, {376, 371}, {377, 376}, {378, 375}, {380, 379},
    {383, 382}, {384, 381}, {385, 380},
    // Maze level two
    {386, 391}, {388, 389}, {391, 392}, {392, 393}, {393, 396}, {394, 395}, {395, 406}, {396, 397},
    {398, 399}, {399, 400}, {400, 411}, {403, 402}, {404, 403}, {405, 404}, {413, 414}, {414, 415},
    {415, 419}, {417, 443}, {418, 417}, {423, 422}, {425, 424}, {428, 427}, {429, 428}, {430, 429},
    {431, 432}, {432, 433}, {433, 434}, {440, 439}, {442, 447}, {443, 442}, {444, 445}, {445, 454},
    {447, 448}, {448, 449}, {449, 450}, {452, 451}, {453, 452}, {455, 456}, {460, 459}, {461, 460},
    {464, 463}, {465, 464}, {466, 465}, {469, 466}, {470, 469}, {472, 471}, {473, 472}, {475, 476},
    {476, 477}, {478, 479}, {479, 480}, {480, 481}, {481, 488}, {483, 484}, {484, 485}, {488, 487},
    // Maze level three
    {490, 474}, {491, 490}, {494, 493}, {495, 494}, {496, 495}, {499, 498}, {500, 499}, {501, 500},
    {503, 504}, {505, 502}, {506, 505}, {508, 506}, {511, 510}, {512, 511}, {515, 514}, {516, 515},
    {518, 519}, {520, 521}, {523, 522}, {524, 523}, {528, 525}, {529, 528}, {531, 530}, {533, 534},
    {535, 533}, {536, 535}, {538, 539}, {539, 531}, {540, 538}, {543, 541}, {544, 543}, {545, 544},
    {548, 546}, {549, 548}, {552, 549}, {553, 552}, {556, 553},
    // Maze level four (a grid of 16 rows by 8 columns)
    {557, 556}, {560, 556}, {568, 560}, {570, 562}, {572, 564}, {574, 566}, {576, 568}, {577, 569},
    {580, 572}, {581, 573}, {583, 575}, {585, 577}, {586, 578}, {589, 581}, {592, 584}, {595, 587},
    {596, 588}, {600, 592}, {601, 593}, {602, 594}, {604, 596}, {605, 597}, {606, 598}, {609, 601},
    {611, 603}, {613, 605}, {615, 607}, {616, 608}, {617, 609}, {620, 612}, {621, 613}, {623, 615},
    {624, 616}, {625, 617}, {626, 618}, {627, 619}, {628, 620}, {629, 621}, {630, 622}, {631, 623},
    {632, 624}, {637, 629}, {641, 633}, {643, 635}, {644, 636}, {646, 638}, {648, 640}, {649, 641},
    {651, 643}, {654, 646}, {655, 647}, {657, 649}, {658, 650}, {660, 652}, {661, 653}, {663, 655},
    {664, 656}, {666, 658}, {667, 659}, {668, 660}, {669, 661}, {670, 662}, {673, 665}, {675, 667},
    {678, 670}, {679, 671}, {680, 672}, {682, 674}, {684, 676},
    // Maze level five
    {685, 680}, {686, 685}, {689, 687}, {690, 689}, {691, 690}, {694, 693}, {698, 697}, {699, 698},
    {701, 699}, {702, 701}, {704, 703}, {705, 704}, {707, 708}, {709, 706}, {710, 709}, {712, 711},
    {714, 712}, {716, 715}, {717, 716}, {718, 717},
};
// clang-format on

// The east rules, in room order.
// clang-format off
constexpr ExitRule eastRules[] = {
    // Village of Kelvorin
    {2, 3}, {3, 4}, {4, 5}, {6, 7}, {9, 8}, {10, 11}, {16, 15}, {17, 16},
    {19, 18}, {21, 22}, {24, 25}, {27, 28}, {28, 47}, {29, 21}, {31, 30}, {32, 31},
    {35, 34}, {37, 38}, {38, 39}, {40, 41}, {41, 42},
    // Cazzamek Cave
    {47, 48}, {49, 50}, {50, 51}, {52, 53}, {53, 54}, {54, 55}, {55, 56}, {59, 60},
    {60, 61}, {63, 62}, {65, 66}, {68, 69}, {70, 71}, {73, 68}, {74, 73}, {75, 74},
    {77, 81}, {78, 77}, {81, 82}, {83, 84}, {86, 87}, {89, 88},
    // Temple of Solace
    {93, 92}, {95, 94}, {96, 95}, {97, 96}, {102, 101}, {103, 102}, {104, 103}, {107, 108},
    {109, 110},
    // The Cemetery
    {113, 32}, {114, 113}, {115, 114}, {117, 118}, {119, 120}, {123, 122}, {124, 125}, {127, 115},
    {130, 129}, {132, 131}, {134, 135}, {137, 136}, {141, 143}, {145, 146}, {146, 147}, {150, 149},
    {154, 153}, {156, 155}, {157, 156}, {159, 157}, {160, 159}, {163, 162}, {164, 163}, {166, 167},
    {167, 140}, {169, 170}, {170, 127}, {171, 168}, {172, 171},
    // The King's Castle
    {178, 180}, {186, 185}, {187, 186}, {189, 188}, {190, 189}, {192, 193}, {193, 194}, {198, 178},
    {200, 201}, {204, 205}, {206, 200}, {208, 209}, {211, 212}, {212, 213}, {215, 207}, {216, 215},
    {217, 216}, {220, 219}, {221, 220},
    // The Tower
    {223, 224}, {224, 225}, {225, 226}, {226, 227}, {227, 228}, {229, 230}, {234, 233}, {235, 234},
    {236, 235}, {240, 238}, {241, 240}, {243, 236}, {246, 247}, {247, 248}, {251, 250}, {252, 251},
    // Maze level one
    {254, 221}, {255, 254}, {256, 255}, {257, 256}, {259, 260}, {260, 261}, {263, 264}, {269, 268},
    {270, 271}, {273, 272}, {277, 278}, {278, 279}, {279, 280}, {280, 281}, {283, 284}, {284, 295},
    {287, 288}, {288, 289}, {290, 291}, {294, 293}, {295, 294}, {297, 298}, {299, 297}, {300, 259},
    {301, 300}, {304, 303}, {305, 304}, {308, 307}, {309, 310}, {310, 311}, {311, 312}, {313, 314},
    {314, 315}, {316, 317}, {320, 319}, {323, 322}, {324, 323}, {327, 326}, {329, 328}, {332, 324},
    {333, 332}, {334, 333}, {336, 337}, {338, 339}, {339, 340}, {340, 341}, {342, 343}, {343, 345},
    {350, 361}, {356, 357}, {360, 359}, {362, 363}, {363, 364}, {366, 365}, {368, 369}, {369, 370},
    {372, 371}, {373, 372}, {374, 375}, {379, 378}, {381, 382}, {383, 349}, {385, 384},
    // Maze level two
    {386, 407}, {387, 386}, {388, 387}, {389, 390}, {390, 391}, {394, 393}, {395, 396}, {401, 400},
    {402, 401}, {405, 406}, {406, 397}, {407, 408}, {408, 409}, {409, 410}, {411, 412}, {412, 413},
    {415, 416}, {416, 417}, {418, 444}, {420, 419}, {421, 420}, {422, 421}, {424, 423}, {427, 426},
    {430, 404}, {431, 424}, {434, 435}, {435, 436}, {436, 437}, {437, 438}, {438, 439}, {440, 441},
    {443, 442}, {445, 446}, {446, 447}, {450, 457}, {451, 450}, {454, 453}, {455, 452}, {457, 458},
    {458, 459}, {461, 462}, {462, 463}, {463, 489}, {466, 467}, {467, 478}, {468, 466}, {470, 471},
    {474, 473}, {475, 474}, {477, 470}, {481, 482}, {482, 483}, {486, 485}, {487, 486}, {489, 481},
    // Maze level three
    {491, 492}, {492, 493}, {497, 496}, {498, 497}, {501, 502}, {502, 503}, {507, 506}, {508, 509},
    {509, 510}, {512, 513}, {514, 512}, {517, 516}, {518, 517}, {520, 518}, {521, 519}, {522, 520},
    {524, 525}, {525, 526}, {526, 527}, {529, 530}, {531, 532}, {532, 533}, {536, 541}, {537, 536},
    {538, 537}, {541, 542}, {546, 545}, {547, 546}, {549, 550}, {551, 549}, {553, 555}, {554, 553},
    // Maze level four (a grid of 16 rows by 8 columns)
    {557, 558}, {558, 559}, {559, 560}, {560, 561}, {563, 564}, {565, 566}, {566, 567}, {567, 568},
    {568, 569}, {570, 571}, {571, 572}, {574, 575}, {577, 578}, {578, 579}, {581, 582}, {582, 583},
    {584, 585}, {585, 586}, {587, 588}, {589, 590}, {590, 591}, {592, 593}, {594, 595}, {597, 598},
    {598, 599}, {601, 602}, {603, 604}, {606, 607}, {608, 609}, {609, 610}, {611, 612}, {613, 614},
    {618, 619}, {622, 623}, {624, 625}, {625, 626}, {627, 628}, {629, 630}, {631, 632}, {632, 633},
    {633, 634}, {634, 635}, {637, 638}, {639, 640}, {640, 641}, {641, 642}, {642, 643}, {643, 644},
    {645, 646}, {646, 647}, {648, 649}, {651, 652}, {653, 654}, {656, 657}, {659, 660}, {662, 663},
    {664, 665}, {666, 667}, {670, 671}, {672, 673}, {674, 675}, {675, 676}, {677, 678}, {681, 682},
    {682, 683},
    // Maze level five
    {686, 687}, {687, 688}, {691, 692}, {692, 693}, {694, 695}, {696, 690}, {697, 696}, {700, 699},
    {702, 703}, {705, 706}, {706, 707}, {711, 710}, {713, 712}, {714, 715},
};
// clang-format on

// The south rules, in room order.
// clang-format off
constexpr ExitRule southRules[] = {
    // Village of Kelvorin
    {2, 1}, {6, 5}, {8, 6}, {10, 8}, {12, 10}, {13, 12}, {14, 2}, {15, 14},
    {17, 18}, {20, 15}, {21, 20}, {23, 22}, {24, 23}, {26, 25}, {27, 26}, {30, 29},
    {33, 30}, {34, 33}, {36, 35}, {37, 36}, {40, 39}, {43, 42}, {44, 43}, {45, 44},
    {46, 45},
    // Cazzamek Cave
    {48, 49}, {51, 52}, {57, 54}, {58, 57}, {59, 58}, {62, 59}, {64, 63}, {65, 64},
    {67, 66}, {68, 67}, {69, 70}, {70, 72}, {76, 75}, {77, 76}, {79, 77}, {80, 79},
    {83, 82}, {85, 84}, {86, 85}, {88, 86},
    // Temple of Solace
    {90, 89}, {91, 90}, {92, 91}, {93, 94}, {98, 97}, {99, 98}, {100, 99}, {101, 100},
    {104, 105}, {105, 106}, {106, 107}, {108, 109}, {111, 103}, {112, 111},
    // The Cemetery
    {115, 116}, {116, 117}, {118, 119}, {120, 121}, {121, 122}, {122, 125}, {123, 124}, {124, 126},
    {127, 128}, {128, 129}, {130, 131}, {132, 133}, {133, 134}, {134, 137}, {135, 136}, {136, 138},
    {139, 127}, {140, 139}, {142, 141}, {143, 144}, {144, 145}, {148, 147}, {149, 148}, {151, 150},
    {152, 149}, {153, 152}, {155, 154}, {157, 158}, {160, 161}, {161, 162}, {162, 165}, {165, 166},
    {166, 168}, {168, 169}, {172, 173}, {173, 174}, {174, 175},
    // The King's Castle
    {176, 46}, {177, 176}, {178, 177}, {179, 178}, {181, 180}, {182, 181}, {183, 182}, {184, 183},
    {185, 184}, {187, 194}, {188, 187}, {190, 191}, {191, 192}, {194, 195}, {195, 196}, {196, 197},
    {197, 198}, {199, 185}, {200, 199}, {201, 202}, {202, 203}, {203, 204}, {207, 206}, {208, 207},
    {210, 209}, {211, 210}, {214, 213}, {218, 217}, {219, 218},
    // The Tower
    {222, 214}, {223, 222}, {229, 228}, {231, 230}, {232, 231}, {233, 232}, {236, 237}, {237, 238},
    {238, 239}, {239, 226}, {241, 242}, {242, 224}, {244, 243}, {245, 244}, {246, 245}, {249, 248},
    {250, 249}, {252, 253}, {253, 246},
    // Maze level one
    {258, 257}, {259, 258}, {262, 261}, {263, 262}, {265, 264}, {266, 265}, {267, 266}, {268, 267},
    {270, 269}, {271, 268}, {272, 271}, {273, 270}, {274, 272}, {275, 274}, {276, 275}, {277, 276},
    {281, 282}, {282, 283}, {285, 284}, {286, 285}, {287, 286}, {289, 290}, {291, 292}, {292, 293},
    {295, 296}, {296, 297}, {301, 302}, {302, 303}, {306, 305}, {307, 306}, {309, 307}, {313, 312},
    {316, 315}, {318, 317}, {319, 318}, {321, 320}, {322, 321}, {324, 325}, {325, 326}, {327, 328},
    {329, 330}, {330, 331}, {331, 310}, {335, 334}, {336, 335}, {338, 337}, {341, 342}, {343, 344},
    {344, 322}, {346, 345}, {347, 346}, {348, 347}, {349, 348}, {350, 349}, {351, 350}, {352, 351},
    {353, 352}, {354, 353}, {355, 354}, {359, 358}, {360, 357}, {361, 356}, {363, 360}, {365, 364},
    {368, 367}, {369, 366}, {371, 376}, {373, 374}, {375, 378}, {376, 377}, {379, 380}, {380, 385},
    {381, 384}, {382, 383},
    // Maze level two
    {386, 355}, {389, 388}, {391, 386}, {392, 391}, {393, 392}, {395, 394}, {396, 393}, {397, 396},
    {399, 398}, {400, 399}, {402, 403}, {403, 404}, {404, 405}, {406, 395}, {411, 400}, {414, 413},
    {415, 414}, {417, 418}, {419, 415}, {422, 423}, {424, 425}, {427, 428}, {428, 429}, {429, 430},
    {432, 431}, {433, 432}, {434, 433}, {439, 440}, {445, 444}, {447, 442}, {448, 447}, {449, 448},
    {450, 449}, {451, 452}, {452, 453}, {454, 445}, {456, 455}, {459, 460}, {460, 461}, {463, 464},
    {464, 465}, {465, 466}, {466, 469}, {469, 470}, {471, 472}, {472, 473}, {474, 490}, {476, 475},
    {477, 476}, {479, 478}, {480, 479}, {481, 480}, {484, 483}, {485, 484}, {487, 488}, {488, 481},
    // Maze level three
    {490, 491}, {493, 494}, {494, 495}, {495, 496}, {498, 499}, {499, 500}, {500, 501}, {502, 505},
    {504, 503}, {505, 506}, {506, 508}, {510, 511}, {511, 512}, {514, 515}, {515, 516}, {519, 518},
    {521, 520}, {522, 523}, {523, 524}, {525, 528}, {528, 529}, {530, 531}, {531, 539}, {533, 535},
    {534, 533}, {535, 536}, {538, 540}, {539, 538}, {541, 543}, {543, 544}, {544, 545}, {546, 548},
    {548, 549}, {549, 552}, {552, 553}, {553, 556}, {556, 560},
    // Maze level four (a grid of 16 rows by 8 columns)
    {560, 568}, {562, 570}, {564, 572}, {566, 574}, {568, 576}, {569, 577}, {572, 580}, {573, 581},
    {575, 583}, {577, 585}, {578, 586}, {581, 589}, {584, 592}, {587, 595}, {588, 596}, {592, 600},
    {593, 601}, {594, 602}, {596, 604}, {597, 605}, {598, 606}, {601, 609}, {603, 611}, {605, 613},
    {607, 615}, {608, 616}, {609, 617}, {612, 620}, {613, 621}, {615, 623}, {616, 624}, {617, 625},
    {618, 626}, {619, 627}, {620, 628}, {621, 629}, {622, 630}, {623, 631}, {624, 632}, {629, 637},
    {633, 641}, {635, 643}, {636, 644}, {638, 646}, {640, 648}, {641, 649}, {643, 651}, {646, 654},
    {647, 655}, {649, 657}, {650, 658}, {652, 660}, {653, 661}, {655, 663}, {656, 664}, {658, 666},
    {659, 667}, {660, 668}, {661, 669}, {662, 670}, {665, 673}, {667, 675}, {670, 678}, {671, 679},
    {672, 680}, {674, 682}, {676, 684}, {680, 685},
    // Maze level five
    {685, 686}, {687, 689}, {689, 690}, {690, 691}, {693, 694}, {697, 698}, {698, 699}, {699, 701},
    {701, 702}, {703, 704}, {704, 705}, {706, 709}, {708, 707}, {709, 710}, {711, 712}, {712, 714},
    {715, 716}, {716, 717}, {717, 718},
};
// clang-format on

// The west rules, in room order.
// clang-format off
constexpr ExitRule westRules[] = {
    // Village of Kelvorin
    {3, 2}, {4, 3}, {5, 4}, {7, 6}, {8, 9}, {11, 10}, {15, 16}, {16, 17},
    {18, 19}, {21, 29}, {22, 21}, {25, 24}, {28, 27}, {30, 31}, {31, 32}, {32, 113},
    {34, 35}, {38, 37}, {39, 38}, {41, 40}, {42, 41},
    // Cazzamek Cave
    {47, 28}, {48, 47}, {50, 49}, {51, 50}, {53, 52}, {54, 53}, {55, 54}, {56, 55},
    {60, 59}, {61, 60}, {62, 63}, {66, 65}, {68, 73}, {69, 68}, {71, 70}, {73, 74},
    {74, 75}, {77, 78}, {81, 77}, {82, 81}, {84, 83}, {87, 86}, {88, 89},
    // Temple of Solace
    {92, 93}, {94, 95}, {95, 96}, {96, 97}, {101, 102}, {102, 103}, {103, 104}, {108, 107},
    {110, 109},
    // The Cemetery
    {113, 114}, {114, 115}, {115, 127}, {118, 117}, {120, 119}, {122, 123}, {125, 124}, {127, 170},
    {129, 130}, {131, 132}, {135, 134}, {136, 137}, {140, 167}, {143, 141}, {146, 145}, {147, 146},
    {149, 150}, {153, 154}, {155, 156}, {156, 157}, {157, 159}, {159, 160}, {162, 163}, {163, 164},
    {167, 166}, {168, 171}, {170, 169}, {171, 172},
    // The King's Castle
    {178, 198}, {180, 178}, {185, 186}, {186, 187}, {188, 189}, {189, 190}, {193, 192}, {194, 193},
    {200, 206}, {201, 200}, {205, 204}, {207, 215}, {209, 208}, {212, 211}, {213, 212}, {215, 216},
    {216, 217}, {219, 220}, {220, 221}, {221, 254},
    // The Tower
    {224, 223}, {225, 224}, {226, 225}, {227, 226}, {228, 227}, {230, 229}, {233, 234}, {234, 235},
    {235, 236}, {236, 243}, {238, 240}, {240, 241}, {247, 246}, {248, 247}, {250, 251}, {251, 252},
    // Maze level one
    {254, 255}, {255, 256}, {256, 257}, {259, 300}, {260, 259}, {261, 260}, {264, 263}, {268, 269},
    {271, 270}, {272, 273}, {278, 277}, {279, 278}, {280, 279}, {281, 280}, {284, 283}, {288, 287},
    {289, 288}, {291, 290}, {293, 294}, {294, 295}, {295, 284}, {297, 299}, {298, 297}, {300, 301},
    {303, 304}, {304, 305}, {307, 308}, {310, 309}, {311, 310}, {312, 311}, {314, 313}, {315, 314},
    {317, 316}, {319, 320}, {322, 323}, {323, 324}, {324, 332}, {326, 327}, {328, 329}, {332, 333},
    {333, 334}, {337, 336}, {339, 338}, {340, 339}, {341, 340}, {343, 342}, {345, 343}, {349, 383},
    {357, 356}, {359, 360}, {361, 350}, {363, 362}, {364, 363}, {365, 366}, {369, 368}, {370, 369},
    {371, 372}, {372, 373}, {375, 374}, {378, 379}, {382, 381}, {384, 385},
    // Maze level two
    {386, 387}, {387, 388}, {390, 389}, {391, 390}, {393, 394}, {396, 395}, {397, 406}, {400, 401},
    {401, 402}, {404, 430}, {406, 405}, {407, 386}, {408, 407}, {409, 408}, {410, 409}, {412, 411},
    {413, 412}, {416, 415}, {417, 416}, {419, 420}, {420, 421}, {421, 422}, {423, 424}, {424, 431},
    {426, 427}, {435, 434}, {436, 435}, {437, 436}, {438, 437}, {439, 438}, {441, 440}, {442, 443},
    {444, 418}, {446, 445}, {447, 446}, {450, 451}, {452, 455}, {453, 454}, {457, 450}, {458, 457},
    {459, 458}, {462, 461}, {463, 462}, {466, 468}, {467, 466}, {470, 477}, {471, 470}, {473, 474},
    {474, 475}, {478, 467}, {481, 489}, {482, 481}, {483, 482}, {485, 486}, {486, 487}, {489, 463},
    // Maze level three
    {492, 491}, {493, 492}, {496, 497}, {497, 498}, {502, 501}, {503, 502}, {506, 507}, {509, 508},
    {510, 509}, {512, 514}, {513, 512}, {516, 517}, {517, 518}, {518, 520}, {519, 521}, {520, 522},
    {525, 524}, {526, 525}, {527, 526}, {530, 529}, {532, 531}, {533, 532}, {536, 537}, {537, 538},
    {541, 536}, {542, 541}, {545, 546}, {546, 547}, {549, 551}, {550, 549}, {553, 554}, {555, 553},
    // Maze level four (a grid of 16 rows by 8 columns)
    {558, 557}, {559, 558}, {560, 559}, {561, 560}, {564, 563}, {566, 565}, {567, 566}, {568, 567},
    {569, 568}, {571, 570}, {572, 571}, {575, 574}, {578, 577}, {579, 578}, {582, 581}, {583, 582},
    {585, 584}, {586, 585}, {588, 587}, {590, 589}, {591, 590}, {593, 592}, {595, 594}, {598, 597},
    {599, 598}, {602, 601}, {604, 603}, {607, 606}, {609, 608}, {610, 609}, {612, 611}, {614, 613},
    {619, 618}, {623, 622}, {625, 624}, {626, 625}, {628, 627}, {630, 629}, {632, 631}, {633, 632},
    {634, 633}, {635, 634}, {638, 637}, {640, 639}, {641, 640}, {642, 641}, {643, 642}, {644, 643},
    {646, 645}, {647, 646}, {649, 648}, {650, 649}, {652, 651}, {654, 653}, {657, 656}, {660, 659},
    {663, 662}, {665, 664}, {667, 666}, {671, 670}, {673, 672}, {675, 674}, {676, 675}, {678, 677},
    {682, 681}, {683, 682},
    // Maze level five
    {687, 686}, {688, 687}, {690, 696}, {692, 691}, {693, 692}, {695, 694}, {696, 697}, {699, 700},
    {703, 702}, {706, 705}, {707, 706}, {710, 711}, {712, 713}, {715, 714},
};
// clang-format on

// The exit table: the rules of each direction, indexed by Direction. A move takes the first
// rule of its direction whose from-room is the current room.
constexpr std::array<std::span<const ExitRule>, 4> kExitTable = {northRules, eastRules, southRules,
                                                                 westRules};

// What can be wrong with the exit tables.
enum class ExitFault {
    // The value that means nothing was found. A default-built ExitFinding carries it, and
    // exitsHold lets its static_assert pass only when the finding still holds this value. Each
    // check function below therefore returns a finding with this value when its whole scan
    // succeeds.
    none,
    // Only hintsWellFormed reports this fault, and only for rooms 1 through kRoomCount. The
    // placeholder entry for room 0 is checked on its own, further down. A finding with this fault
    // keeps its direction at -1, because a hint covers every direction of a room at once.
    hintMalformed,     // not one to four direction words, joined as the compass expects
    // The finding names rule.from as its room even when the to-room is the value out of range. It
    // can therefore name a room such as 0, a negative number or a number past kRoomCount. For
    // example, a stray north rule {0, 5} would be reported as room 0, this fault, direction 0.
    ruleOutsideWorld,  // a from-room or to-room that is no room of the world
    // For example, an east rule {12, 12} would be reported as room 12, this fault, direction 1.
    // Such a rule would keep the player in place while still counting as a way out of the room.
    ruleLoopsBack,     // a rule that leads from a room into itself
    // A move takes the first matching rule of its direction, so a second rule from the same room
    // could never be used. This check catches it. The same room may still be a from-room once in
    // each of the four directions. For example, room 2 has rules in the north, east and south
    // tables.
    twoRulesFromRoom,  // a room is the from-room of two rules of one direction
    // This check looks at all four directions together. A room fails only if it is the from-room
    // of no rule at all, in any table.
    noWayOut,          // no rule leads out of the room
    // Only the to-rooms of the rules count toward this check. A room that can be entered from a
    // single direction passes, and so does a room whose only entry comes from another area. Room
    // 176, for example, is entered from room 46 by the north rule {46, 176}.
    noWayIn,           // no rule leads into the room
};

// The first problem one check found, or the default value for none. It is passed whole as a
// class-type template argument to kExitsHold. A failed check then shows its room, fault and
// direction in the template arguments that the compiler reports.
struct ExitFinding {
    // Room 0 is never a real room; entry 0 of kExitHints is a placeholder. A default finding
    // therefore names no room at all.
    int room = 0;
    // Each check stops at its first problem, so a finding reports one fault even when the tables
    // hold several.
    ExitFault fault = ExitFault::none;
    // These numbers follow the order in which kExitTable lists northRules, eastRules, southRules
    // and westRules. Findings from hintsWellFormed and everyRoomJoined leave this field at -1,
    // because those checks are not about a single direction.
    int direction = -1;  // the direction of the rule at fault: 0 north, 1 east, 2 south, 3 west
};

// The finding is split into three plain template arguments so that a failure names them directly.
// For example, a second north rule from room 8 would instantiate exitsHold<8,
// ExitFault::twoRulesFromRoom, 0>, and the compiler reports that instantiation together with the
// message below.
template <int room, ExitFault fault, int direction>
constexpr bool exitsHold() {
    // The condition depends on a template parameter, so it is checked only when the template is
    // instantiated with a real finding, not when the template is defined. Any fault other than
    // none stops the build right here.
    static_assert(fault == ExitFault::none,
                  "the exit tables break a rule: the room, the fault and the direction stand in "
                  "this instantiation");
    // It never returns false: a failed check becomes a compile error instead. The true result lets
    // kExitsHold stand alone inside a static_assert or be joined to others with &&.
    return true;
}

// The finding must be a constant expression to be a template argument. Each check named here
// therefore runs entirely at compile time, and the world's exits cost nothing when the program
// runs.
template <ExitFinding f>
constexpr bool kExitsHold = exitsHold<f.room, f.fault, f.direction>();

// Walks the hint of every real room in ascending order and stops at the first hint that
// hintWellFormed rejects. It returns that room with hintMalformed, or a default finding if every
// hint passes. It reads only kExitHints, never the exit rules, so a hint and the rules of the same
// room may still name different directions.
constexpr ExitFinding hintsWellFormed() {
    // The loop starts at 1 because entry 0 is the placeholder. kExitHints has kRoomCount + 1
    // entries, so kRoomCount is its last valid index. If the list above ends early, std::array
    // gives the missing entries empty views, and they reach hintWellFormed like any other hint. A
    // list that is too long does not compile at all.
    for (int room = 1; room <= kRoomCount; ++room) {
        // Only two members are given in the braces, so direction takes its default of -1. For
        // example, a bad hint for room 2 would come back as room 2, hintMalformed, direction -1.
        if (!hintWellFormed(kExitHints[room])) return {room, ExitFault::hintMalformed};
    }
    // An empty brace list gives room 0, none and direction -1, which is exactly what exitsHold
    // accepts.
    return {};
}

// Every rule joins two different rooms of the world, and no room is the from-room of two
// rules of one direction, so a room has at most one way out per direction.
constexpr ExitFinding rulesSound(int direction) {
    // One flag per possible room number, all false at the start of the call. The flags are local
    // to this call, so the four calls, one per direction, never see each other's marks. A room may
    // therefore appear once in each table without being flagged.
    std::array<bool, kRoomCount + 1> from{};
    // std::array::operator[] takes a size_t, hence the cast. Only 0 to 3 are valid, because
    // kExitTable holds four entries.
    for (const ExitRule& rule : kExitTable[static_cast<std::size_t>(direction)]) {
        // This range check must come before from[rule.from] is read. Otherwise a rule naming, say,
        // room 0 or a room past kRoomCount would index outside from[] during constant evaluation.
        // The build would then fail without any finding that points to the rule.
        if (rule.from < 1 || rule.from > kRoomCount || rule.to < 1 || rule.to > kRoomCount) {
            return {rule.from, ExitFault::ruleOutsideWorld, direction};
        }
        // This comes after the range check, so a rule such as {0, 0} is reported as being outside
        // the world rather than as a loop.
        if (rule.to == rule.from) return {rule.from, ExitFault::ruleLoopsBack, direction};
        // from[] is set only after a rule passes, so the earlier rule is the one the flag stands
        // for. For example, the north table has {8, 10}; a later north rule {8, 12} would be
        // reported here as room 8, direction 0.
        if (from[rule.from]) return {rule.from, ExitFault::twoRulesFromRoom, direction};
        // Marked only once the rule has passed every check, so a rule that fails never leaves a
        // mark behind.
        from[rule.from] = true;
    }
    // Reached only when every rule of this direction is in range, leads to a different room, and
    // is the only rule from its from-room in this direction.
    return {};
}

// Every room can be left by some rule and entered by some rule.
constexpr ExitFinding everyRoomJoined() {
    // out[r] becomes true once some rule has r as its from-room; in[r] once some rule has r as its
    // to-room. Both arrays start all false.
    std::array<bool, kRoomCount + 1> out{};
    // Sized like out, with one slot per room number so that room kRoomCount can be indexed.
    std::array<bool, kRoomCount + 1> in{};
    // out and in are indexed directly by the rooms of each rule. A meaningful result here
    // therefore depends on every rule lying within 1 to kRoomCount, which rulesSound checks for
    // each direction.
    for (std::span<const ExitRule> rules : kExitTable) {
        for (const ExitRule& rule : rules) {
            // For example, the north rule {1, 2} marks out[1], and the south rule {2, 1} marks
            // in[1]. Room 1, whose hint reads NORTH, therefore passes both tests.
            out[rule.from] = true;
            // Several rules may lead into one room; this flag records only that at least one does.
            in[rule.to] = true;
        }
    }
    // Starts at 1 to skip the placeholder room 0, which no rule may name after rulesSound.
    for (int room = 1; room <= kRoomCount; ++room) {
        // Out is tested before in. A room with no rules at all is therefore reported as noWayOut,
        // and its missing way in goes unmentioned until that is corrected.
        if (!out[room]) return {room, ExitFault::noWayOut};
        // A room that passes here can be both left and entered. The rooms it is joined to need not
        // match the directions its hint names, since that link is checked nowhere in this file.
        if (!in[room]) return {room, ExitFault::noWayIn};
    }
    // Every room from 1 to kRoomCount has at least one rule leading out and one leading in.
    return {};
}

// hintsWellFormed starts at room 1, so this is the only check on the placeholder entry. exitHint
// never returns this entry, because it answers room 0 with its own empty view.
static_assert(kExitHints[0].empty(), "there is no room 0, and so no hint of it");
// Fails the build with the number of the first room whose hint hintWellFormed rejects.
static_assert(kExitsHold<hintsWellFormed()>);
// One call per direction, because rulesSound keeps its from-room flags for one direction only. A
// failure names its direction: 0 north, 1 east, 2 south, 3 west.
static_assert(kExitsHold<rulesSound(0)> && kExitsHold<rulesSound(1)> && kExitsHold<rulesSound(2)> &&
              kExitsHold<rulesSound(3)>);
// Covers all four tables at once. A room passes when any direction leads out of it and any
// direction leads into it.
static_assert(kExitsHold<everyRoomJoined()>);

}  // namespace

// The bounds test answers any number outside 1 to kRoomCount, including 0 and negative numbers,
// with an empty view instead of indexing out of range. The views it returns point at string
// literals, so they stay valid for the whole run. For example, room 2 gives "NORTH, SOUTH, OR
// EAST", while room 0 gives an empty view.
std::string_view exitHint(int room) {
    // The answer comes from kExitHints alone. A caller that wants to know whether a move works
    // must search exitRules; the hint is only what the compass shows.
    return room >= 1 && room <= kRoomCount ? kExitHints[room] : std::string_view{};
}

// Returns the whole rule list of one direction, in room order, for the caller to search by
// from-room. The static checks above leave at most one match per room, so the first match is the
// only one. For example, in the north list room 46 matches {46, 176} and leads into the castle,
// while the south rule {176, 46} leads back.
std::span<const ExitRule> exitRules(Direction direction) {
    // The index is taken straight from the enum value without a bounds check. Direction must
    // therefore convert to 0, 1, 2 and 3 for north, east, south and west, the order in which
    // kExitTable holds its four lists.
    return kExitTable[static_cast<int>(direction)];
}

}  // namespace world::exits
